/*
 * Runs the Mubble tutorial as a saved state machine that aims the guiding arrows. Begin loads the
 * state, finds the references, subscribes to game events and calls Resume to aim at the current
 * goal. Event handlers then move the state on, and each ignores its event outside the state it
 * belongs to. Tick watches for goals that have vanished and calls Resume again. A handler changes
 * the state before it aims the arrows, as SetState does not touch them.
 */
#include "guidance/tutorials/tutorial_arrow_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/speed/speed_upgrade_panel.hpp"
#include "player/speed/speed_upgrade_trigger.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

namespace {

// A saved number outside the enum is printed as a number instead of indexing past the names.
std::string NameOf(TutorialState state)
{
    constexpr std::array names{"GoToMubble", "GoToBase", "GoToCollectZone", "GoToSpeedShop", "Completed"};
    const int number = static_cast<int>(state);
    return state >= TutorialState::GoToMubble && state <= TutorialState::Completed ? names[number]
                                                                                   : std::to_string(number);
}

bool IsCarryingMubble()
{
    const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    return carrier && carrier->IsCarrying();
}

// Wider than IsCarryingMubble, as the inventory counts too. Tick uses this one, so putting a
// carried Mubble into the inventory does not send the player back for another.
bool HasMubbleToPlace()
{
    const MubbleInventory* inventory = MubbleInventory::Instance();
    return IsCarryingMubble() || (inventory && !inventory->IsEmpty(0));
}

} // namespace

void TutorialArrowManager::SetState(TutorialState state)
{
    currentState = state;
    TovaskSDK::Prefs().SetInt(SaveKey, static_cast<int>(state), true);
    Log::Info("[TutorialArrowManager] Сохранено состояние: {}", NameOf(state));
}

void TutorialArrowManager::Begin()
{
    // The number is not clamped. An unknown one matches no case in Resume and no handler, so
    // nothing moves on from it.
    currentState = static_cast<TutorialState>(Saved::Int(SaveKey));
    Log::Info("[TutorialArrowManager] Загружено состояние: {}", NameOf(currentState));
    // States after GoToMubble are reached by picking one up, so the hint has served its purpose.
    if (currentState > TutorialState::GoToMubble)
        RemoveHint("[TutorialArrowManager] Подсказка первого подбора удалена (игрок уже брал маббла)");
    // Leaving before Subscribe means a finished tutorial reacts to no events.
    if (IsCompleted()) {
        Log::Info("[TutorialArrowManager] Туториал уже завершён");
        return;
    }

    // Has to come before Subscribe, which needs playerBase to hear of placed Mubbles.
    if (autoFindReferences)
        FindReferences();
    Subscribe();
    Resume();
    Log::Info("[TutorialArrowManager] Инициализирован в состоянии: {}", NameOf(currentState));
}

// While no Mubble can be found, GoToMubble keeps an empty target and the search is repeated on
// each Tick, so the arrows appear soon after one turns up.
void TutorialArrowManager::Tick()
{
    // A Mubble can run out of time, be taken by a wave, or be sold. The arrows must not go on leading to nothing.
    const bool targetIsGone =
        (currentState == TutorialState::GoToMubble && !currentTargetMubble) ||
        (currentState == TutorialState::GoToBase && !HasMubbleToPlace()) ||
        (currentState == TutorialState::GoToCollectZone && !(lastPlacedSlot && lastPlacedSlot->IsOccupied()));
    if (targetIsGone)
        Resume();
}

void TutorialArrowManager::FindReferences()
{
    if (!arrowPathGenerator)
        arrowPathGenerator = ArrowPathGenerator::Instance();
    if (!playerBase)
        playerBase = Scene::Find<PlayerBase>();
    if (!speedUpgradeTrigger)
        speedUpgradeTrigger = Scene::Find<SpeedUpgradeTrigger>();
    // Without a carrier playerTransform stays empty, FindNearestMubble returns null and the arrows
    // to Mubbles stay off.
    if (const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance())
        playerTransform = carrier->Owner();
}

void TutorialArrowManager::Subscribe()
{
    if (PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance())
        carrier->OnPickedUp.Subscribe(*this, &TutorialArrowManager::OnMubblePickedUpEvent);
    if (playerBase)
        playerBase->OnMubblePlacedEvent.Subscribe(*this, &TutorialArrowManager::OnMubblePlacedEvent);
    if (SpeedUpgradePanel* shop = SpeedUpgradePanel::Instance())
        shop->OnPanelShown.Subscribe(*this, &TutorialArrowManager::OnSpeedPanelShown);
}

// Aims the arrows for the current state, or steps back to GoToMubble when that state's goal is
// gone. Stepping back only changes the state: currentTargetMubble is empty after a pickup or a
// fresh start, so the next Tick calls Resume again and that call picks the target.
void TutorialArrowManager::Resume()
{
    switch (currentState) {
    case TutorialState::GoToMubble: SetTargetToNearestMubble(); break;
    case TutorialState::GoToBase:
        if (IsCarryingMubble())
            SetTargetToBase();
        else
            SetState(TutorialState::GoToMubble);
        break;
    case TutorialState::GoToCollectZone:
        // The slot watched before may have been emptied while another is still occupied. The
        // tutorial then carries on with that one.
        if (!SetTargetToOccupiedSlotAndSubscribe())
            SetState(TutorialState::GoToMubble);
        break;
    case TutorialState::GoToSpeedShop: SetTargetToSpeedShop(); break;
    case TutorialState::Completed: break;
    }
}

void TutorialArrowManager::OnMubblePickedUpEvent()
{
    if (currentState != TutorialState::GoToMubble)
        return;
    RemoveHint("[TutorialArrowManager] Подсказка первого подбора удалена");
    // Emptied so that a later return to GoToMubble is noticed by Tick as having no target.
    currentTargetMubble = nullptr;
    SetState(TutorialState::GoToBase);
    SetTargetToBase();
    Log::Info("[TutorialArrowManager] Маббл подобран -> идём к базе");
}

void TutorialArrowManager::OnMubblePlacedEvent(const MubbleData* /*kind*/, BaseSlot* slot)
{
    // Without a slot there is no collect zone to lead to, so the state stays at GoToBase.
    if (currentState != TutorialState::GoToBase || !slot)
        return;
    SetState(TutorialState::GoToCollectZone);
    WatchSlot(*slot);
    Log::Info("[TutorialArrowManager] Маббл размещён -> идём к зоне сбора");
}

void TutorialArrowManager::OnMoneyCollectedEvent()
{
    if (currentState != TutorialState::GoToCollectZone)
        return;
    // The watch on this slot ends here. The next placed Mubble starts a new one through WatchSlot.
    slotSubscription.Clear();
    // A balance of exactly 233 is enough. With 232 the round starts again at the nearest Mubble.
    if (CashManager::CashOrZero() >= SpeedShopThreshold) {
        SetState(TutorialState::GoToSpeedShop);
        SetTargetToSpeedShop();
        Log::Info("[TutorialArrowManager] Достаточно денег -> идём в магазин скорости");
    } else {
        SetState(TutorialState::GoToMubble);
        SetTargetToNearestMubble();
        Log::Info("[TutorialArrowManager] Деньги собраны -> идём к следующему мабблу");
    }
}

void TutorialArrowManager::OnSpeedPanelShown()
{
    if (currentState != TutorialState::GoToSpeedShop)
        return;
    SetState(TutorialState::Completed);
    ClearArrows();
    Log::Info("[TutorialArrowManager] Туториал завершён!");
}

MubblePickup* TutorialArrowManager::FindNearestMubble() const
{
    if (!playerTransform)
        return nullptr;
    MubblePickup* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (MubblePickup* pickup : Scene::FindAll<MubblePickup>()) {
        const float distance = Distance(pickup->Owner().Position(), playerTransform->Position());
        // A Mubble already picked up is skipped. The strict comparison keeps the first of two at
        // equal distance.
        if (!pickup->IsPickedUp() && distance < nearestDistance) {
            nearest = pickup;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Stores the target as well as aiming at it, because Tick tells from the stored one whether it
// still exists.
void TutorialArrowManager::SetTargetToNearestMubble()
{
    currentTargetMubble = FindNearestMubble();
    if (currentTargetMubble)
        SetArrowTarget(currentTargetMubble);
    else
        ClearArrows();
}

void TutorialArrowManager::SetTargetToBase()
{
    // The middle of the base is bare floor, where no prompt comes up.
    if (const BaseSlot* slot = playerBase ? playerBase->GetFreeSlot() : nullptr)
        SetArrowTarget(slot);
    else
        SetArrowTarget(playerBase);
}

void TutorialArrowManager::SetTargetToSpeedShop()
{
    SetArrowTarget(speedUpgradeTrigger);
}

// Takes the first occupied slot in the scene, which need not be the one filled last. False tells
// Resume to step back.
bool TutorialArrowManager::SetTargetToOccupiedSlotAndSubscribe()
{
    if (!playerBase)
        return false;
    const std::vector<BaseSlot*> slots = Scene::FindAll<BaseSlot>();
    const auto occupied = std::ranges::find_if(slots, &BaseSlot::IsOccupied);
    if (occupied != slots.end())
        WatchSlot(**occupied);
    return occupied != slots.end();
}

void TutorialArrowManager::WatchSlot(BaseSlot& slot)
{
    lastPlacedSlot = slot;
    // Cleared before subscribing, so that one slot is watched at a time and a collection is not
    // reported twice.
    slotSubscription.Clear();
    slot.OnMoneyCollectedEvent.Subscribe(slotSubscription, [this] { OnMoneyCollectedEvent(); });
    // The collect zone is a point and not an object, so it goes through the marker.
    SetArrowTargetPosition(slot.CollectZoneCenter());
}

void TutorialArrowManager::SetArrowTarget(const Component* target)
{
    // A null target is passed on as null, which switches the guidance off.
    if (arrowPathGenerator)
        arrowPathGenerator->LeadTo(target ? &target->Owner() : nullptr);
}

void TutorialArrowManager::SetArrowTargetPosition(Vec3 position)
{
    if (!arrowPathGenerator)
        return;
    // Created on first use and then moved, so repeated targets share one object until ClearArrows.
    if (!marker)
        marker = Object::Create("TutorialTempTarget");
    marker->SetPosition(position);
    arrowPathGenerator->LeadTo(marker);
}

// The arrows are turned away before the marker is destroyed, so they do not follow a dead object.
// Emptying the field lets the next position create a new marker.
void TutorialArrowManager::ClearArrows()
{
    SetArrowTarget(nullptr);
    if (Object* used = std::exchange(marker, nullptr))
        used->Destroy();
}

void TutorialArrowManager::RemoveHint(std::string_view logLine)
{
    if (!firstPickupHintObject)
        return;
    firstPickupHintObject->Destroy();
    Log::Info(logLine);
}
