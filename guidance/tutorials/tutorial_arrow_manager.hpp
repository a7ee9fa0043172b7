#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"

class ArrowPathGenerator;
class BaseSlot;
class MubblePickup;
class PlayerBase;
class SpeedUpgradeTrigger;
struct MubbleData;

/// The numbers are saved. Any other number leaves the tutorial idle for good.
enum class TutorialState { GoToMubble, GoToBase, GoToCollectZone, GoToSpeedShop, Completed };

/// The Mubble tutorial: its arrows lead to a Mubble, to the base and to the cash it earns there, round and round until
/// the player can afford the speed shop.
class TutorialArrowManager : public Component, public SingleInstance<TutorialArrowManager> {
public:
    static constexpr std::string_view SaveKey = "tutorial_state";
    static constexpr double SpeedShopThreshold = 233;

    Ref<ArrowPathGenerator> arrowPathGenerator;
    Ref<PlayerBase> playerBase;
    Ref<SpeedUpgradeTrigger> speedUpgradeTrigger;
    /// Destroyed once a Mubble has been picked up.
    Ref<Object> firstPickupHintObject;
    /// Fills the empty references, and is the only way the player is found.
    bool autoFindReferences = true;

    TutorialState CurrentState() const { return currentState; }
    bool IsCompleted() const { return currentState == TutorialState::Completed; }
    /// Saves it, and leaves the arrows as they are.
    void SetState(TutorialState state);

private:
    void Wake() override { ClaimInstance(); }
    void Begin() override;
    void Tick() override;

    void FindReferences();
    void Subscribe();
    void Resume();

    void OnMubblePickedUpEvent();
    void OnMubblePlacedEvent(const MubbleData* kind, BaseSlot* slot);
    void OnMoneyCollectedEvent();
    void OnSpeedPanelShown();

    MubblePickup* FindNearestMubble() const;
    void SetTargetToNearestMubble();
    void SetTargetToBase();
    void SetTargetToSpeedShop();
    bool SetTargetToOccupiedSlotAndSubscribe();
    void WatchSlot(BaseSlot& slot);
    void SetArrowTarget(const Component* target);
    void SetArrowTargetPosition(Vec3 position);
    void ClearArrows();
    void RemoveHint(std::string_view logLine);

    TutorialState currentState = TutorialState::GoToMubble;
    Ref<Object> playerTransform;
    Ref<MubblePickup> currentTargetMubble;
    Ref<BaseSlot> lastPlacedSlot;
    Subscriptions slotSubscription;
    /// Stands on a position, as the arrows can only follow an object.
    Ref<Object> marker;
};
