#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"
#include "heist/eggs/carried_egg.hpp"

#include <optional>

class Animator;
class EggGuard;
class EggPickup;

/// The egg in the player's hands: a stolen one, until it is over the safe line or lost, or else the egg of the
/// selected quick slot. A stolen egg is never saved.
class EggCarryController : public Component, public SingleInstance<EggCarryController> {
public:
    /// When empty, a child in front of the chest.
    Ref<Object> carryPoint;
    /// When empty, the first one among the children.
    Ref<Animator> animator;
    std::string carryBoolName = "PickUp";
    /// Only its z counts: a thief is home at or behind it. The bots use the same line.
    Ref<Object> safeBoundary;

    Event<const EggDefinition&> StolenEggPickedUp;
    /// With the quick slot that took it, or EggInventory::InBackpack. That slot is selected afterwards.
    Event<const EggDefinition&, int> StolenEggSecured;
    Event<> StolenEggLost;

    bool IsCarryingStolenEgg() const { return static_cast<bool>(stolenSource); }
    bool IsHoldingInventoryEgg() const { return !IsCarryingStolenEgg() && held.kind; }
    const EggDefinition* HeldEgg() const { return held.kind; }
    PetArea HeldArea() const { return held.area; }
    float HeldSizeMultiplier() const { return held.sizeMultiplier; }
    Object* SafeBoundary() const;

    /// Refused while another stolen egg is carried or the inventory is full.
    bool TrySteal(EggPickup* source, const EggDefinition* egg);
    void CaughtByGuard(EggGuard* guard);
    /// A stolen egg goes back to its camp; one from the inventory is only put away.
    void ClearHandsForNight();
    /// Takes the selected egg out of the inventory, to be planted.
    std::optional<CarriedEgg> TryConsumeSelectedEgg();

private:
    void Wake() override;
    void Begin() override;
    void Tick() override;

    void TrySubscribe();
    void OnSelectionChanged(int index);
    void SecureStolenEgg();
    void CancelStolenEgg();
    void Hold(CarriedEgg egg);

    Ref<EggPickup> stolenSource;
    CarriedEgg held;
    Ref<Object> heldVisual;
    bool inventorySubscribed = false;
};
