/*
 * Sells the treadmill itself and then its levels, and carries the result over to the station and
 * the scene. The saved unlock flag and level index are loaded and applied on waking, before the
 * buttons are connected. Both purchases take the same path: check the state, pay, change and apply
 * the state, save it, redraw, and then tell listeners and analytics.
 */
#include "player/treadmills/treadmill_upgrade_panel.hpp"

#include "engine/core/log.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/analytics/firebase_events.hpp"
#include "services/analytics/game_analytics.hpp"
#include "services/effects/punch.hpp"
#include "services/shared/saved.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

// Spends the price at once when it can, so a caller must finish all other checks first and deliver
// the goods on true. The shortage text goes only to the log.
bool TryPay(double price, std::string_view shortage)
{
    CashManager* wallet = CashManager::Instance();
    if (!wallet) {
        Log::Error("[TreadmillUpgradePanel] CashManager не найден");
        return false;
    }
    if (wallet->TrySpend(price))
        return true;
    Log::Info("[TreadmillUpgradePanel] {}. Нужно: {}", shortage, NumberFormatter::Money(price));
    return false;
}

} // namespace

void TreadmillUpgradePanel::Wake()
{
    // The level number counts from one and currentLevel is an index, hence the minus one: a
    // maximum of 5 gives a highest index of 4. With no levels the limit stays at 0 instead of -1.
    currentLevel = Saved::Count(_saveKey, std::max(0, MaxLevelNumber() - 1));
    isUnlocked = Saved::Flag(_unlockSaveKey);
    Log::Info("[TreadmillUpgradePanel] Загружено: дорожка {}, уровень {}/{}", isUnlocked ? "куплена" : "не куплена",
              CurrentLevelNumber(), MaxLevelNumber());
    ApplyUnlockState();
    ApplyCurrentLevel();
}

void TreadmillUpgradePanel::OnEnabled()
{
    GameLocalization::LanguageChanged.Subscribe(whileEnabled, [this] { UpdateUI(); });
    UpdateUI();
}

void TreadmillUpgradePanel::Begin()
{
    OnClick(_cashButton, *this, &TreadmillUpgradePanel::TryPurchaseForCash);
    OnClick(_unlockButton, *this, &TreadmillUpgradePanel::TryUnlock);
    if (CashManager* wallet = CashManager::Instance())
        wallet->OnCashChanged.Subscribe(*this, &TreadmillUpgradePanel::UpdateUI);
    // Redraws with the cash known by now, as later redraws for cash come only when it changes.
    UpdateUI();
}

bool TreadmillUpgradePanel::TryUnlock()
{
    // The flag is tested first, so a treadmill already unlocked is not paid for again.
    if (isUnlocked || !TryPay(_unlockPrice, "Недостаточно денег на дорожку"))
        return false;
    Unlock();
    return true;
}

void TreadmillUpgradePanel::Unlock()
{
    isUnlocked = true;
    TovaskSDK::Prefs().SetInt(_unlockSaveKey, 1, true);
    Log::Info("[TreadmillUpgradePanel] Покупка дорожки сохранена");
    ApplyUnlockState();
    // Hands the station its speed again along with the unlocking, so it starts at the saved level.
    ApplyCurrentLevel();
    // The redraw that the payment set off still saw the treadmill as locked; this one shows the
    // new state.
    UpdateUI();
    PlayPunch(_unlockButton, _punchScale, _punchDuration);
    OnUnlocked.Raise();
    FirebaseEvents::ReportTreadmillPurchased(_unlockPrice);
    Log::Info("[TreadmillUpgradePanel] Дорожка куплена");
}

bool TreadmillUpgradePanel::TryPurchaseForCash()
{
    if (!isUnlocked) {
        Log::Info("[TreadmillUpgradePanel] Дорожка ещё не куплена");
        return false;
    }
    // Has to come before NextLevelPrice, as there is no next level to price at the top.
    if (IsMaxLevel()) {
        Log::Info("[TreadmillUpgradePanel] Уже максимальный уровень");
        return false;
    }
    if (!TryPay(NextLevelPrice(), "Недостаточно денег"))
        return false;
    Upgrade();
    return true;
}

void TreadmillUpgradePanel::Upgrade()
{
    // The wallet's listeners have run since the last look, and one of them may have bought a level too.
    if (IsMaxLevel()) {
        Log::Info("[TreadmillUpgradePanel] Уже максимальный уровень, апгрейд пропущен");
        return;
    }
    ++currentLevel;
    ApplyCurrentLevel();
    // Saves the index, not the number shown to players, to match what Wake reads back.
    TovaskSDK::Prefs().SetInt(_saveKey, currentLevel, true);
    Log::Info("[TreadmillUpgradePanel] Сохранён уровень: {}", CurrentLevelNumber());
    UpdateUI();
    PlayPunch(_cashButton, _punchScale, _punchDuration);
    // Raised once the station, the save and the window all have the new level, so a listener may
    // read any of them.
    OnLevelChanged.Raise(CurrentLevelNumber());
    GameAnalytics::ReportTreadmillUpgrade(CurrentLevelNumber());
    FirebaseEvents::ReportTreadmillUpgrade(CurrentLevelNumber());
    Log::Info("[TreadmillUpgradePanel] Куплен уровень {}/{}", CurrentLevelNumber(), MaxLevelNumber());
}

void TreadmillUpgradePanel::ResetProgress()
{
    currentLevel = 0;
    isUnlocked = false;
    TovaskSDK::Prefs().SetInt(_saveKey, 0, true);
    TovaskSDK::Prefs().SetInt(_unlockSaveKey, 0, true);
    ApplyUnlockState();
    ApplyCurrentLevel();
    // The level goes back to the first entry, and listeners are told below as for a purchase;
    // OnUnlocked is not raised.
    UpdateUI();
    OnLevelChanged.Raise(CurrentLevelNumber());
    Log::Info("[TreadmillUpgradePanel] Прогресс прокачки сброшен");
}

void TreadmillUpgradePanel::ApplyUnlockState()
{
    for (Object* object : _lockedObjects)
        SetShown(object, !isUnlocked);
    for (Object* object : _unlockedObjects)
        SetShown(object, isUnlocked);
    // When the station shares this panel's object, switching it off would take the panel and its
    // unlock button with it, so it is left on.
    if (_treadmill && &_treadmill->Owner() != &Owner())
        _treadmill->Owner().SetActive(isUnlocked);
}

void TreadmillUpgradePanel::ApplyCurrentLevel()
{
    // Protects the indexing below. Otherwise currentLevel must lie within the list, which the
    // limit in Wake and the maximum check in Upgrade provide for.
    if (_levels.empty())
        return;
    ShowLevelVisual(_levels, currentLevel);
    if (_treadmill)
        _treadmill->SetSpeedPerTick(_levels[currentLevel].speedPerTick);
    else
        Log::Warning("[TreadmillUpgradePanel] Дорожка не назначена — прибавка скорости не применена");
}

void TreadmillUpgradePanel::UpdateUI()
{
    using GameLocalization::Get;
    const std::string levelFormat =
        IsMaxLevel() ? Get(_maxLevelFormatEn, _maxLevelFormat) : Get(_levelFormatEn, _levelFormat);
    // {0} takes the current level and {1} the one after it, so level 2 passes 2 and 3. Both are
    // passed at the maximum too, where the other format is used.
    SetText(_levelText, GameLocalization::FillPlaceholders(levelFormat, {std::to_string(CurrentLevelNumber()),
                                                                         std::to_string(CurrentLevelNumber() + 1)}));
    // The next price is asked for only below the maximum, here and in the last line.
    SetText(_priceText, IsMaxLevel() ? Get(_maxPriceTextEn, _maxPriceText) : NumberFormatter::Money(NextLevelPrice()));
    SetText(_unlockPriceText, NumberFormatter::Money(_unlockPrice));

    const double cash = CashManager::CashOrZero();
    // Cash equal to the price is enough. The buttons only reflect the state; the purchase methods
    // check it again on a click.
    SetInteractable(_unlockButton, !isUnlocked && cash >= _unlockPrice);
    SetInteractable(_cashButton, isUnlocked && !IsMaxLevel() && cash >= NextLevelPrice());
}
