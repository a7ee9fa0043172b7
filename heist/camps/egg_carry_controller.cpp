/*
 * Keeps one egg in `held` and shows it in the player's hands, taken from a pickup being stolen or
 * from the inventory's selected slot. While stolenSource is set, selection changes are ignored and
 * Tick waits for the player to cross the safe line. TrySteal opens a theft; SecureStolenEgg closes
 * it by storing the egg, CancelStolenEgg by giving it back to its pickup. Each change of `held`
 * goes through Hold, which keeps the visual and the carrying pose in step with it.
 */
#include "heist/camps/egg_carry_controller.hpp"

#include "engine/render/animator.hpp"
#include "heist/camps/egg_game_hud.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_size_pity_system.hpp"
#include "heist/eggs/egg_visual_factory.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "player/character/carrying_pose.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/speed/speed_manager.hpp"
#include "services/analytics/firebase_events.hpp"
#include "services/analytics/game_analytics.hpp"

namespace {

// No entry becomes an egg without a kind, which the rest of the class reads as empty hands.
CarriedEgg EggIn(const EggInventory::Entry* entry)
{
    return entry ? CarriedEgg{entry->egg, entry->area, entry->eggSizeMultiplier} : CarriedEgg{};
}

void PutPetAway()
{
    if (PetCarryController* petHands = PetCarryController::Instance())
        petHands->Deselect();
}

void ShowRunning(bool running)
{
    if (EggGameHud* hud = EggGameHud::Instance())
        hud->SetRunning(running);
}

} // namespace

void EggCarryController::Wake()
{
    if (!ClaimInstance(Duplicate::DestroyComponent))
        return;
    if (!carryPoint)
        carryPoint = Owner().CreateChild("EggCarryPoint", {0, 1.25f, 0.75f});
    if (!animator)
        animator = Owner().GetInChildren<Animator>();
}

void EggCarryController::Begin()
{
    TrySubscribe();
}

void EggCarryController::Tick()
{
    // Tried again each frame until it succeeds, as the inventory may not exist yet when Begin
    // runs.
    TrySubscribe();
    // Home lies towards smaller z: with the line at 10, a thief at 10 or 9.5 is home and one at
    // 10.1 is not.
    if (stolenSource && safeBoundary && Owner().Position().z <= safeBoundary->Position().z)
        SecureStolenEgg();
}

Object* EggCarryController::SafeBoundary() const
{
    return safeBoundary;
}

void EggCarryController::TrySubscribe()
{
    EggInventory* inventory = EggInventory::Instance();
    if (inventorySubscribed || !inventory)
        return;
    inventorySubscribed = true;
    inventory->SelectionChanged.Subscribe(*this, &EggCarryController::OnSelectionChanged);
    // A selection made before the subscription was not reported here, so it is picked up by hand.
    OnSelectionChanged(inventory->SelectedIndex());
}

void EggCarryController::OnSelectionChanged(int index)
{
    if (stolenSource)
        return;
    const EggInventory* inventory = EggInventory::Instance();
    const CarriedEgg selected = EggIn(inventory ? inventory->GetQuickEntry(index) : nullptr);
    // Selecting a slot without an egg leaves a carried pet in the hands.
    if (selected.kind)
        PutPetAway();
    Hold(selected);
}

bool EggCarryController::TrySteal(EggPickup* source, const EggDefinition* egg)
{
    EggInventory* inventory = EggInventory::Instance();
    // Everything is checked before anything changes, so the pickup can take a refusal as if
    // nothing had happened.
    if (!source || !egg || stolenSource || !inventory || !inventory->HasFreeSlot())
        return false;
    // Done before stolenSource is set, while selection changes are still followed; the Hold below
    // then has the last word.
    inventory->Deselect();
    PutPetAway();

    stolenSource = source;
    Hold({egg, source->Area(), source->SizeMultiplier()});
    ShowRunning(true);
    StolenEggPickedUp.Raise(*egg);
    FirebaseEvents::ReportFirstEggTaken();
    return true;
}

void EggCarryController::SecureStolenEgg()
{
    EggInventory* inventory = EggInventory::Instance();
    const CarriedEgg egg = held;
    const int index = inventory ? inventory->TryAdd(egg.kind, egg.area, egg.sizeMultiplier) : EggInventory::None;
    // The inventory filled up during the run: the theft goes on until there is room.
    if (index == EggInventory::None)
        return;

    // Ends the theft before the slot is selected below; otherwise OnSelectionChanged would return
    // early and ignore the stored egg.
    EggPickup& source = *std::exchange(stolenSource, nullptr);
    // Read before CompleteDelivery, which may have the guard destroy this pickup.
    const PetArea zone = source.Guard() ? source.Guard()->Area() : egg.area;
    EggSizePitySystem::RegisterSecuredEgg(egg.sizeMultiplier);
    ShowRunning(false);
    if (EggGameHud* hud = EggGameHud::Instance())
        hud->ShowSecured();
    source.CompleteDelivery();
    StolenEggSecured.Raise(*egg.kind, index);

    GameAnalytics::ReportGuardPassed(zone);
    FirebaseEvents::ReportGuardComplete(zone);
    GameAnalytics::ReportEggStolen(zone, egg.kind->tier);

    inventory->SelectQuickSlot(index);
    // Called directly, so the hands are brought up to date whether or not selecting the slot
    // reported a change.
    OnSelectionChanged(index);
}

void EggCarryController::CaughtByGuard(EggGuard* guard)
{
    // A guard that arrives after the theft has ended gives neither knockback nor an offer.
    if (!stolenSource)
        return;
    CancelStolenEgg();
    if (!guard)
        return;
    guard->ReturnToPost();
    if (ThirdPersonController* player = ThirdPersonController::Instance())
        player->ApplyGuardKnockback(guard->KnockbackForce(), guard->KnockbackUpwardForce());
    if (SpeedManager* speed = SpeedManager::Instance())
        speed->ShowGuardSpeedRewardOffer(guard->MoveSpeedPoints());
}

void EggCarryController::CancelStolenEgg()
{
    // Needs a theft in progress, since the source is dereferenced; both callers check for one.
    EggPickup& source = *std::exchange(stolenSource, nullptr);
    Hold({});
    ShowRunning(false);
    source.ResetAfterFailedTheft();
    StolenEggLost.Raise();
}

void EggCarryController::ClearHandsForNight()
{
    if (stolenSource)
        CancelStolenEgg();
    if (EggInventory* inventory = EggInventory::Instance(); inventory && EggIn(inventory->SelectedEntry()).kind)
        inventory->Deselect();
}

std::optional<CarriedEgg> EggCarryController::TryConsumeSelectedEgg()
{
    EggInventory* inventory = EggInventory::Instance();
    const CarriedEgg egg = EggIn(inventory ? inventory->SelectedEntry() : nullptr);
    // During a theft the egg in the hands is the stolen one, so nothing may be taken from the
    // inventory for it.
    if (stolenSource || !egg.kind)
        return std::nullopt;
    // `egg` is a copy and can still be returned once the entry is gone.
    inventory->RemoveQuickAt(inventory->SelectedIndex());
    Hold({});
    return egg;
}

void EggCarryController::Hold(CarriedEgg egg)
{
    held = egg;
    EggVisualFactory::Remove(std::exchange(heldVisual, nullptr));
    if (held.kind && carryPoint) {
        heldVisual = EggVisualFactory::CreateEgg(*carryPoint, held.kind, "HeldEgg", false);
        // Multiplies the scale the factory gave the model: 0.8 with a size of 1.5 becomes 1.2.
        heldVisual->SetLocalScale(heldVisual->LocalScale() * held.sizeMultiplier);
    }
    CarryingPose::Set(animator, carryBoolName, *this, held.kind != nullptr);
}
