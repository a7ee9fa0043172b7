/*
 * Keeps the trail catalog, the saved game and the effect on the character in step. Waking indexes
 * the catalog by id, reads ownership through that index, and only then restores the worn trail,
 * because it has to be an owned one. Every later change of the worn trail goes through Equip,
 * which records it, saves it and switches the effect. StateChanged is raised after that, so
 * listeners see the finished state.
 */
#include "player/trails/trail_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/trails/player_trail_visuals.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/analytics/firebase_events.hpp"
#include "services/analytics/game_analytics.hpp"
#include "services/shared/saved.hpp"
#include "services/text/number_formatter.hpp"

void TrailManager::Wake()
{
    if (!ClaimInstance(Duplicate::Disable)) {
        Log::Error("[TrailManager] В сцене найден второй TrailManager. Компонент выключен.");
        return;
    }
    BuildIndex();
    Load();
    ResolvePlayerVisuals();
    ApplyEquippedVisual();
}

void TrailManager::Begin()
{
    // A second try for visuals that Wake did not find. Finding them switches nothing by itself, so
    // the worn trail is applied again.
    ResolvePlayerVisuals();
    ApplyEquippedVisual();
}

// Bad entries are reported and left out of the index, but stay in the list. A trail whose id is
// already taken is therefore still listed, yet counts as neither registered nor owned and cannot
// be bought.
void TrailManager::BuildIndex()
{
    for (std::size_t i = 0; i < _trails.size(); ++i) {
        const TrailDefinition* trail = _trails[i];
        if (!trail)
            Log::Warning("[TrailManager] Пустой элемент списка трейлов: индекс {}.", i);
        else if (trail->Id().empty())
            Log::Error("[TrailManager] У трейла на индексе {} отсутствует id.", i);
        else if (!trailById.emplace(trail->Id(), trail).second)
            Log::Error("[TrailManager] Дублирующийся id трейла: {}.", trail->Id());
    }
}

void TrailManager::Load()
{
    for (const auto& [id, trail] : trailById) {
        if (Saved::Flag(GetOwnershipSaveKey(id)))
            boughtTrails.insert(trail);
    }
    // An id that the catalog no longer knows gives null, and IsOwned is false for null, so the
    // player then starts without a trail.
    const TrailDefinition* saved = FindTrail(Saved::String(EquippedSaveKey()));
    equippedTrail = IsOwned(saved) ? saved : nullptr;
}

const TrailDefinition* TrailManager::FindTrail(std::string_view id) const
{
    const auto found = trailById.find(id);
    return found != trailById.end() ? found->second : nullptr;
}

// With the default prefix, the id "fire" is kept under "player_trails.owned.fire". A changed
// prefix or id therefore no longer finds the old purchase.
std::string TrailManager::GetOwnershipSaveKey(std::string_view id) const
{
    return fmt::format("{}.owned.{}", _saveKeyPrefix, id);
}

float TrailManager::TreadmillSpeedMultiplier() const
{
    return equippedTrail ? equippedTrail->TreadmillSpeedMultiplier() : 1;
}

int TrailManager::GetTrailNumber(const TrailDefinition* trail) const
{
    const auto found = std::ranges::find(_trails, trail);
    // The list may hold nulls, so a null trail could be found in it; the test of the pointer keeps
    // the answer at 0. A trail at index 2 has number 3, and empty entries before it count too.
    return trail && found != _trails.end() ? static_cast<int>(found - _trails.begin()) + 1 : 0;
}

bool TrailManager::IsRegistered(const TrailDefinition* trail) const
{
    // Compares the pointers, since another definition with the same id would pass a test of the id
    // alone.
    return trail && FindTrail(trail->Id()) == trail;
}

bool TrailManager::IsOwned(const TrailDefinition* trail) const
{
    return IsRegistered(trail) && (trail->OwnedFromStart() || boughtTrails.contains(trail));
}

bool TrailManager::TryPurchaseForCash(const TrailDefinition* trail)
{
    // Stands before the payment, so that a trail which is unknown or already owned is not charged
    // for.
    if (!CanPurchase(trail))
        return false;
    CashManager* wallet = CashManager::Instance();
    if (!wallet) {
        Log::Error("[TrailManager] CashManager не найден.");
        return false;
    }
    if (!wallet->TrySpend(trail->CashPrice())) {
        Log::Info("[TrailManager] Недостаточно денег для трейла {}. Нужно: {}", trail->Id(),
                  NumberFormatter::Money(trail->CashPrice()));
        return false;
    }
    GrantOwnership(trail);
    return true;
}

void TrailManager::GrantOwnership(const TrailDefinition* trail)
{
    // The insert fails for a trail bought before, so a repeated grant ends here without another
    // save, event or report. It also comes before Equip, which relies on its trail being owned.
    if (!IsRegistered(trail) || !boughtTrails.insert(trail).second)
        return;
    TovaskSDK::Prefs().SetInt(GetOwnershipSaveKey(trail->Id()), 1, true);
    Equip(trail);
    TovaskSDK::Prefs().Save();
    StateChanged.Raise();
    GameAnalytics::ReportTrailPurchase(GetTrailNumber(trail));
    FirebaseEvents::ReportTrailBuy(trail->Id());
    Log::Info("[TrailManager] Трейл куплен и экипирован: {}", trail->Id());
}

bool TrailManager::ToggleEquip(const TrailDefinition* trail)
{
    if (!IsOwned(trail))
        return false;
    Equip(IsEquipped(trail) ? nullptr : trail);
    StateChanged.Raise();
    return true;
}

void TrailManager::ResetProgress()
{
    // Goes through the whole index, not just the bought trails. Trails owned from the start remain
    // owned, but are taken off as well.
    for (const auto& [id, trail] : trailById)
        TovaskSDK::Prefs().SetInt(GetOwnershipSaveKey(id), 0, true);
    boughtTrails.clear();
    Equip(nullptr);
    StateChanged.Raise();
}

// Does not check ownership; callers must. Null takes the trail off.
void TrailManager::Equip(const TrailDefinition* trail)
{
    equippedTrail = trail;
    Saved::SetString(EquippedSaveKey(), trail ? trail->Id() : "", true);
    ApplyEquippedVisual();
}

void TrailManager::ResolvePlayerVisuals()
{
    if (!_playerTrailVisuals && _autoFindPlayerTrailVisuals)
        _playerTrailVisuals = Scene::Find<PlayerTrailVisuals>(Inactive::Include);
}

void TrailManager::ApplyEquippedVisual()
{
    if (_playerTrailVisuals)
        _playerTrailVisuals->ShowVisual(equippedTrail ? equippedTrail->VisualIndex() : -1);
}
