/*
 * Puts the selected pet's model in the player's hands and sets the carrying pose. Requests go to
 * the egg inventory when there is one, and the visuals react only to the collection's
 * SelectionChanged event. Showing a pet is therefore always a result of the selection and not a
 * part of Select itself.
 */
#include "heist/pets/pet_carry_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/render/animator.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_visual_factory.hpp"
#include "player/character/carrying_pose.hpp"

const PetRecord* PetCarryController::SelectedPet() const
{
    // The collection is set in Begin, so until then no pet counts as selected.
    return collection ? collection->SelectedPet() : nullptr;
}

bool PetCarryController::Select(const std::string& uid)
{
    if (const EggCarryController* eggs = EggCarryController::Instance(); eggs && eggs->IsCarryingStolenEgg())
        return false;
    PetCollection& pets = PetCollection::EnsureInstance();
    EggInventory* inventory = EggInventory::Instance();
    // Without an inventory there are no quick slots to search, so the collection is asked
    // directly.
    if (!inventory)
        return pets.Select(uid);
    const int slot = inventory->FindQuickPetIndex(uid);
    if (slot == EggInventory::None)
        return false;
    inventory->SelectQuickSlot(slot);
    // Selecting the slot should reach the collection through the inventory, so success is read
    // back from there.
    return pets.SelectedUid() == uid;
}

void PetCarryController::Deselect()
{
    EggInventory* inventory = EggInventory::Instance();
    // An egg in the hand is left alone: the inventory lets go only of a pet. Otherwise the
    // collection's own selection is cleared with an empty uid.
    if (const EggInventory::Entry* held = inventory ? inventory->SelectedEntry() : nullptr; held && held->IsPet())
        inventory->Deselect();
    else if (PetCollection* pets = PetCollection::Instance())
        pets->Select({});
}

bool PetCarryController::LoseSelectedPet()
{
    PetCollection& pets = PetCollection::EnsureInstance();
    return pets.Remove(pets.SelectedUid());
}

void PetCarryController::SetCarryAnimation(bool value)
{
    // Passing this component names it as the holder, so that switching its own claim off leaves
    // the claims of others in place.
    CarryingPose::Set(animator, carryBoolName, *this, value);
}

void PetCarryController::Wake()
{
    // A duplicate leaves before it can add a second carry point to the object.
    if (!ClaimInstance(Duplicate::DestroyComponent))
        return;
    if (!carryPoint)
        carryPoint = Owner().CreateChild("PetCarryPoint", {0, 1.25f, 0.75f});
    if (!animator)
        animator = Owner().GetInChildren<Animator>();
}

void PetCarryController::Begin()
{
    collection = PetCollection::EnsureInstance();
    collection->SelectionChanged.Subscribe(*this, &PetCarryController::OnSelectionChanged);
    // A pet may have been selected before the subscription, and no event would come for it.
    OnSelectionChanged(collection->SelectedPet());
}

void PetCarryController::OnSelectionChanged(const PetRecord* pet)
{
    // The previous model goes on every change, including a deselection, so that no two pets stay
    // in the hands.
    PetVisualFactory::Remove(heldVisual);
    // A record whose kind is gone shows nothing, though the pose still says that a pet is held.
    heldVisual = pet && pet->Definition
                     ? &PetVisualFactory::Create(*carryPoint, pet->Definition, "HeldPet", pet->SizeMultiplier)
                     : nullptr;
    SetCarryAnimation(pet != nullptr);
}
