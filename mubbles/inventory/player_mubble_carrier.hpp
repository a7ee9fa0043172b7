#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"

#include <optional>

class Animator;
class Text;
struct MubbleData;

/// The one creature in the player's hands, which is not saved. It also keeps the carry capacity that the shop sells,
/// though that limits nothing.
class PlayerMubbleCarrier : public Component, public SingleInstance<PlayerMubbleCarrier> {
public:
    static constexpr std::string_view CarrySaveKey = "carry_capacity";
    static constexpr int BaseCarryCapacity = 1;

    enum class CarryMode {
        None,
        Transit,       ///< Taken from the world and not stored yet, so a wave can take it for good.
        FromInventory, ///< The creature of the selected hotbar cell.
    };

    /// The prices of the capacity steps.
    std::vector<double> _priceProgression{5e5, 2.5e7, 1e9, 7.5e11, 2.5e13};
    Ref<Object> carryPoint;
    /// The first serves when there is no `carryPoint`.
    std::vector<Ref<Object>> additionalCarryPoints;
    /// The three labels are optional.
    Ref<Text> _currentCarryText;
    Ref<Text> _nextCarryText;
    Ref<Text> _priceText;
    float _punchScale = 0.2f;
    float _punchDuration = 0.3f;
    /// When empty, the first on or below this object.
    Ref<Animator> animator;
    std::string pickUpBoolName = "PickUp";

    /// Only for a creature taken in transit.
    Event<const MubbleData*> OnPickedUp;
    Event<const MubbleData*> OnDropped;
    /// The new capacity.
    Event<int> OnCarryChanged;
    /// Whether the hands hold a creature.
    Event<bool> OnCarryStateChanged;
    Event<CarryMode> OnCarryModeChanged;
    /// For the scene; each follows its twin above.
    Event<const MubbleData*> onMubblePickedUp;
    Event<const MubbleData*> onMubbleDropped;

    CarryMode Mode() const { return held ? held->mode : CarryMode::None; }
    bool IsCarrying() const { return held.has_value(); }
    bool IsTransitCarrying() const { return Mode() == CarryMode::Transit; }
    int CarriedCount() const { return held ? 1 : 0; }
    const MubbleData* CurrentMubble() const { return held ? held->data : nullptr; }
    Object* CarriedInstance() const { return held ? held->instance.Get() : nullptr; }
    /// -1 unless the creature is shown from the hotbar.
    int CurrentEquippedInventoryIndex() const { return held ? held->inventoryIndex : -1; }
    int CurrentUpgradeLevel() const { return held ? held->upgradeLevel : 1; }
    /// What a wave would take for good: the creature in transit, if there is one.
    std::vector<const MubbleData*> AllCarriedMubbles() const;
    /// False only with a creature in transit that has nowhere to go.
    bool CanPickUpMore() const;

    /// Takes a creature in transit, first putting away what the hands hold. Does nothing unless `CanPickUpMore`.
    void PickUp(const MubbleData* data, int upgradeLevel = 1);
    /// A creature that lands in the hotbar stays in the hands, selected.
    bool StoreTransitInInventory();
    /// A wave's hit: a creature in transit is lost, one from the hotbar only put away.
    void Drop();
    /// Gives the creature up, out of the inventory too, and returns its kind; null with empty hands.
    const MubbleData* DropOne();
    const MubbleData* CollectAndDrop() { return DropOne(); }
    /// Empties the hands and leaves the inventory alone.
    void Unequip();
    /// The same without the two events of a drop.
    void ResetCarryState();
    void NotifyCarryState() { OnCarryStateChanged.Raise(IsCarrying()); }

    int CarryCapacity() const { return currentCarryCapacity; }
    void SetCarryCapacity(int value);
    /// Past the last step, still the last price.
    double GetCurrentPrice() const;
    double UpgradePrice() const { return GetCurrentPrice(); }
    bool IsMaxLevel() const { return currentCarryCapacity > std::ssize(_priceProgression); }
    bool TryUpgradeCarry();
    void AddCarryFree(int amount);
    void ResetCarry();
    void UpdateCarryUI(bool animate);

private:
    struct HeldMubble {
        const MubbleData* data = nullptr;
        Ref<Object> instance;
        int upgradeLevel = 1;
        CarryMode mode = CarryMode::Transit;
        int inventoryIndex = -1;
    };

    void Wake() override;
    void Begin() override { FollowInventory(); }
    void Tick() override { FollowInventory(); }

    void FollowInventory();
    void OnSelectionChanged(int index);
    bool MakeHandsReady();
    void SetHeld(const MubbleData& kind, int level, CarryMode mode, int inventoryIndex);
    void ClearHeld();
    void AnnounceState();

    int currentCarryCapacity = BaseCarryCapacity;
    std::optional<HeldMubble> held;
    bool inventorySubscribed = false;
};
