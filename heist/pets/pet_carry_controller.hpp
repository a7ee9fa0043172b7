#pragma once

#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"

#include <string>

class Animator;
class PetCollection;
struct PetRecord;

/// Shows the selected pet in the player's hands. It follows the selection, which belongs to the egg inventory.
class PetCarryController : public Component, public SingleInstance<PetCarryController> {
public:
    /// When empty, a child in front of the chest.
    Ref<Object> carryPoint;
    /// When empty, the first one among the children.
    Ref<Animator> animator;
    std::string carryBoolName = "PickUp";

    bool HasSelectedPet() const { return SelectedPet() != nullptr; }
    const PetRecord* SelectedPet() const;

    /// Refused for a pet that is not in a quick slot, and while a stolen egg is carried.
    bool Select(const std::string& uid);
    void Deselect();
    /// The held pet is gone for good. False when there is none.
    bool LoseSelectedPet();
    /// The pose stays on while anything else is held.
    void SetCarryAnimation(bool value);

private:
    void Wake() override;
    void Begin() override;

    void OnSelectionChanged(const PetRecord* pet);

    Ref<PetCollection> collection;
    Ref<Object> heldVisual;
};
