/*
 * Opens the base's slots and floors in the order of the level list and keeps the number bought as
 * the only saved state. Wake hides what the list can open, then replays the bought levels, which
 * registers their slots with the base; Begin wires the button and fills the texts. A purchase
 * takes the money, applies one more level, saves, and then reports it.
 */
#include "mubbles/base/base_upgrade_system.hpp"

#include "engine/core/log.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/player_base.hpp"
#include "player/economy/cash_manager.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/analytics/game_analytics.hpp"
#include "services/shared/saved.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

bool BaseUpgradeSystem::TryPurchaseNextLevel()
{
    if (IsMaxLevel()) {
        Log::Info("[BaseUpgradeSystem] Уже достигнут максимальный уровень");
        return false;
    }
    CashManager* wallet = CashManager::Instance();
    if (!wallet) {
        Log::Error("[BaseUpgradeSystem] CashManager не найден");
        return false;
    }
    if (!wallet->TrySpend(NextLevelPrice())) {
        Log::Info("[BaseUpgradeSystem] Недостаточно денег. Нужно: {}, есть: {}",
                  NumberFormatter::Money(NextLevelPrice()), NumberFormatter::Money(wallet->Cash()));
        return false;
    }

    // The old count is the index of the level to open, and the count then rises. With 2 levels
    // bought this opens entry 2, the third, and leaves 3.
    ApplyLevel(upgradeLevels[currentLevel++]);
    Save();
    Log::Info("[BaseUpgradeSystem] Сохранён уровень: {}", currentLevel);
    UpdateUI();
    GameAnalytics::ReportBaseUpgrade(currentLevel);
    OnLevelPurchased.Raise(currentLevel);
    Log::Info("[BaseUpgradeSystem] Куплен уровень {}/{}", currentLevel, MaxLevel());
    return true;
}

void BaseUpgradeSystem::ResetProgress()
{
    currentLevel = 0;
    Save();
    // The base then rebuilds its registry from its initial slots, so the closed ones stop earning.
    // The money spent is not returned.
    HideAllLevels();
    if (playerBase)
        playerBase->ClearUpgradeSlots();
    UpdateUI();
    Log::Info("[BaseUpgradeSystem] Прогресс сброшен");
}

void BaseUpgradeSystem::Wake()
{
    // Hiding must come before the replay, or it would close the levels just opened.
    HideAllLevels();
    // The loop uses this count to index the list, so it must not exceed the number of levels, even
    // if the list has become shorter since the save.
    currentLevel = Saved::Count(SaveKeyLevel, MaxLevel());
    for (int i = 0; i < currentLevel; ++i)
        ApplyLevel(upgradeLevels[i]);
    Log::Info("[BaseUpgradeSystem] Загружен уровень: {}/{}", currentLevel, MaxLevel());
}

void BaseUpgradeSystem::Begin()
{
    OnClick(purchaseButton, *this, &BaseUpgradeSystem::TryPurchaseNextLevel);
    UpdateUI();
}

void BaseUpgradeSystem::HideAllLevels()
{
    for (const BaseUpgradeLevel& level : upgradeLevels) {
        SetShown(level.slot, false);
        SetShown(level.floor, false);
    }
}

void BaseUpgradeSystem::ApplyLevel(const BaseUpgradeLevel& level)
{
    if (level.slot) {
        level.slot->Owner().SetActive(true);
        if (playerBase)
            playerBase->RegisterSlot(level.slot);
        Log::Info("[BaseUpgradeSystem] Активирован слот: {}", level.slot->Owner().Name());
    }
    if (level.floor) {
        level.floor->SetActive(true);
        Log::Info("[BaseUpgradeSystem] Активирован этаж: {}", level.floor->Name());
    }
}

void BaseUpgradeSystem::Save() const
{
    TovaskSDK::Prefs().SetInt(SaveKeyLevel, currentLevel, true);
}

void BaseUpgradeSystem::UpdateUI()
{
    SetText(levelText, fmt::format("{}/{}", currentLevel, MaxLevel()));
    SetText(priceText, IsMaxLevel() ? "MAX" : NumberFormatter::Money(NextLevelPrice()));
    SetInteractable(purchaseButton, !IsMaxLevel());
}
