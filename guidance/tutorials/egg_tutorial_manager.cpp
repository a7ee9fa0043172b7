/*
 * Moves the tutorial's one stage forward or back by two routes: handlers that react to events at
 * once, and a check each frame that looks at the real state of things. Both routes end in
 * SetStage, which saves the stage and has it shown. Since either may notice a change first,
 * handlers test the present stage before acting, and some accept the stage that the check would
 * already have reached. At start-up the references come first, then the tracking's pen and the
 * finger, then the reconciling with the save, and last the subscriptions.
 */
#include "guidance/tutorials/egg_tutorial_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_pen.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"

using enum EggTutorialStage;

namespace {

// Seconds of real time.
constexpr double PutAwayGrace = 0.25;
constexpr double HatchedPetTimeout = 12;

int SelectedSlot()
{
    const EggInventory* inventory = EggInventory::Instance();
    return inventory ? inventory->SelectedIndex() : EggInventory::None;
}

} // namespace

void EggTutorialManager::EnsureRuntimeInstance()
{
    if (Scene::Find<EggTutorialManager>(Inactive::Include))
        return;
    // The tutorial joins the arrow guide's object if there is a guide, and gets an object of its
    // own otherwise.
    const ArrowPathGenerator* guide = ArrowPathGenerator::Instance();
    (guide ? guide->Owner() : Object::Create("EggTutorialManager")).Add<EggTutorialManager>();
}

bool EggTutorialManager::IsFirstHatchEgg(const InteractionTrigger* placedEgg) const
{
    const auto* egg = dynamic_cast<const PlacedEgg*>(placedEgg);
    return egg && IsIn({WaitForEgg, OpenHatchPanel, OpenReadyEgg}) && tracking.IsTrackedEgg(*egg);
}

void EggTutorialManager::Wake()
{
    // A second instance leaves before it announces itself or reads the save.
    if (!ClaimInstance(Duplicate::DestroyComponent))
        return;
    Announce();
    Load();
}

void EggTutorialManager::Begin()
{
    ResolveReferences();
    tracking.eggPen = eggPen;
    presentation.EnsurePlacementFinger();
    // Before it listens: reconciling may empty the player's hands, which is not the player's doing.
    ReconcileLoadedState();
    Subscribe();
    presentation.ApplyStagePresentation(currentStage, firstEggPickupHintDismissed);
}

void EggTutorialManager::Tick()
{
    // Only a change reaches SetStage, otherwise every frame would save the stage and rebuild its
    // hints.
    if (const EggTutorialStage next = CheckStage(); next != currentStage)
        SetStage(next);
    presentation.Refresh(currentStage);
}

void EggTutorialManager::OnDestroyed()
{
    // A duplicate that goes away must not wipe the hints that the claimed instance is showing.
    if (Instance() == this)
        presentation.ClearAllPresentation();
}

void EggTutorialManager::SetStage(EggTutorialStage stage)
{
    const bool changed = std::exchange(currentStage, stage) != stage;
    // WaitForHatchedPet counts its time from the moment it is entered. The other stages start with
    // no time, and HasPutAway sets it when it first finds the hands empty. Setting the same stage
    // again leaves a running count alone.
    if (changed)
        missingSince = stage == WaitForHatchedPet ? std::optional(Time::RealNow()) : std::nullopt;
    Save();
    presentation.ApplyStagePresentation(stage, firstEggPickupHintDismissed);
    if (changed)
        Log::Info("[EggTutorial] Stage: {}", NameOf(stage));
}

bool EggTutorialManager::IsIn(std::initializer_list<EggTutorialStage> stages) const
{
    return std::ranges::find(stages, currentStage) != stages.end();
}

void EggTutorialManager::Subscribe()
{
    if (eggCarrier) {
        eggCarrier->StolenEggPickedUp.Subscribe(*this, &EggTutorialManager::OnStolenEggPickedUp);
        eggCarrier->StolenEggSecured.Subscribe(*this, &EggTutorialManager::OnStolenEggSecured);
        eggCarrier->StolenEggLost.Subscribe(*this, &EggTutorialManager::OnStolenEggLost);
    }
    if (EggInventory* inventory = EggInventory::Instance())
        inventory->SelectionChanged.Subscribe(*this, &EggTutorialManager::OnInventorySelectionChanged);
    if (eggPen)
        eggPen->EggPlaced.Subscribe(*this, &EggTutorialManager::OnEggPlaced);
    if (petPen)
        petPen->PetPlaced.Subscribe(*this, &EggTutorialManager::OnPetPlaced);
    if (PetCollection* collection = PetCollection::Instance())
        collection->PetAdded.Subscribe(*this, &EggTutorialManager::OnPetAdded);
    if (hatchPanel)
        hatchPanel->PanelOpened.Subscribe(*this, &EggTutorialManager::OnHatchPanelOpened);
    if (CashManager* wallet = CashManager::Instance())
        wallet->OnCashChanged.Subscribe(*this, &EggTutorialManager::OnCashChanged);
    if (treadmillUpgrade)
        treadmillUpgrade->OnUnlocked.Subscribe(*this, &EggTutorialManager::OnTreadmillUnlocked);
    if (treadmill)
        treadmill->PlayerAttached.Subscribe(*this, &EggTutorialManager::OnTreadmillPlayerAttached);
    PlacedEgg::AnyOpeningStarted.Subscribe(*this, &EggTutorialManager::OnAnyEggOpeningStarted);
}

void EggTutorialManager::OnStolenEggPickedUp()
{
    // Once the first egg is past the safe zone, stealing another one does not pull the player back
    // to an earlier stage.
    if (!IsIn({FindEgg, CarryEggToSafeZone}))
        return;
    firstEggPickupHintDismissed = true;
    CaptureStolenEgg();
    SetStage(CarryEggToSafeZone);
}

void EggTutorialManager::OnStolenEggSecured(const EggDefinition& egg, int slot)
{
    // GoToPenEntrance is accepted too, because CheckCarriedEgg may have found the egg in the
    // inventory and moved on before this event arrives.
    if (!IsIn({FindEgg, CarryEggToSafeZone, GoToPenEntrance}))
        return;
    firstEggPickupHintDismissed = true;
    // If the slot yields no egg to capture, the egg is tracked by its definition, with a fixed
    // area and the smallest size filling in for the unknown values.
    if (!tracking.CaptureEggIn(slot))
        tracking.CaptureEgg(&egg, PetArea::Forest, EggSizeSystem::MinimumSize, slot);
    SetStage(GoToPenEntrance);
}

void EggTutorialManager::OnStolenEggLost()
{
    if (currentStage != CarryEggToSafeZone)
        return;
    tracking.ClearTrackedEgg();
    SetStage(FindEgg);
}

void EggTutorialManager::OnInventorySelectionChanged(int slot)
{
    if (IsIn({SelectEggSlot, PlaceEggInPen})) {
        // While the player is already placing, a change to another egg is still captured, so the
        // tracking follows the egg in use though the stage stays. The pet branch below works the
        // same way.
        if (tracking.CaptureEggIn(slot) && currentStage == SelectEggSlot)
            SetStage(PlaceEggInPen);
    } else if (IsIn({SelectPetSlot, PlacePetInPen})) {
        if (tracking.CapturePetIn(slot) && currentStage == SelectPetSlot)
            SetStage(PlacePetInPen);
    }
}

void EggTutorialManager::OnEggPlaced(PlacedEgg& egg)
{
    // This relies on the order of the enum: an egg placed at any stage up to PlaceEggInPen counts,
    // even if the player skipped the stages between. Moving a stage within the enum changes what
    // is accepted here.
    if (currentStage > PlaceEggInPen)
        return;
    // The wait is rounded up to whole seconds and is at least one: 2.4 becomes 3, and 0 becomes 1.
    egg.SetHatchReadyTime(EggGameTime::CurrentUnixSeconds() + std::max(1, CeilToInt(firstEggHatchSeconds)));
    tracking.CapturePlacedEgg(&egg);
    SetStage(WaitForEgg);
}

void EggTutorialManager::OnHatchPanelOpened()
{
    if (currentStage == OpenHatchPanel)
        SetStage(OpenReadyEgg);
}

void EggTutorialManager::OnAnyEggOpeningStarted(PlacedEgg& egg)
{
    if (!IsIn({WaitForEgg, OpenHatchPanel, OpenReadyEgg}))
        return;
    // Whichever egg the player opens becomes the tracked one. The pet tracked before is dropped,
    // since the one to follow is still to come out of this egg.
    tracking.CapturePlacedEgg(&egg);
    tracking.ClearTrackedPet();
    SetStage(WaitForHatchedPet);
}

void EggTutorialManager::OnPetAdded(const PetRecord& pet, int slot)
{
    if (currentStage != WaitForHatchedPet)
        return;
    tracking.CapturePet(&pet, slot);
    // If the new pet stayed selected, CheckPetSlot would capture it on the next frame and skip the
    // lesson of picking it from the slots.
    tracking.DeselectTrackedPet();
    if (hatchPanel)
        hatchPanel->Close();
    SetStage(SelectPetSlot);
}

void EggTutorialManager::OnPetPlaced(const PetRecord& pet)
{
    if (!IsIn({SelectPetSlot, PlacePetInPen}))
        return;
    // Any pet the player places will do, and it becomes the tracked one.
    tracking.CapturePet(&pet);
    SetStage(WaitForCash);
}

void EggTutorialManager::OnCashChanged()
{
    if (currentStage == WaitForCash && HasEnoughCash())
        SetStage(BuyTreadmill);
}

void EggTutorialManager::OnTreadmillUnlocked()
{
    // A treadmill unlocked during WaitForCash skips BuyTreadmill, as there is nothing left to buy.
    if (IsIn({WaitForCash, BuyTreadmill, GoToTreadmill}))
        SetStage(GoToTreadmill);
}

void EggTutorialManager::OnTreadmillPlayerAttached()
{
    if (currentStage == GoToTreadmill)
        SetStage(Completed);
}

// Takes one step a frame, so a player who is ahead is led through the stages quickly, not in one
// jump. From WaitForCash, with enough cash and the treadmill already unlocked, this frame gives
// BuyTreadmill, the next GoToTreadmill, and the one after Completed if the player is on it. Some
// of the checks also capture, clear or deselect things, so calling this is more than a query.
EggTutorialStage EggTutorialManager::CheckStage()
{
    switch (currentStage) {
    case FindEgg: return CaptureStolenEgg() ? CarryEggToSafeZone : FindEgg;
    case CarryEggToSafeZone: return CheckCarriedEgg();
    case GoToPenEntrance: return CheckPenEntrance();
    case SelectEggSlot: return tracking.CaptureEggIn(SelectedSlot()) ? PlaceEggInPen : SelectEggSlot;
    case PlaceEggInPen:
        return HasPutAway(eggCarrier && eggCarrier->IsHoldingInventoryEgg()) ? SelectEggSlot : PlaceEggInPen;
    case WaitForEgg: return CheckPlacedEgg();
    case OpenHatchPanel:
        if (IsHatchPanelOpen())
            return OpenReadyEgg;
        // With no ready egg left there is nothing to open, so the tutorial goes on to the cash.
        return tracking.FindReadyEgg() ? OpenHatchPanel : WaitForCash;
    case OpenReadyEgg:
        // Asks for a panel that exists and is closed. IsHatchPanelOpen is also false when there is
        // no panel, and using it here would send the stage back even then.
        if (hatchPanel && !hatchPanel->IsOpen())
            return OpenHatchPanel;
        return tracking.FindReadyEgg() ? OpenReadyEgg : WaitForCash;
    case WaitForHatchedPet: return CheckHatchedPet();
    case SelectPetSlot: return CheckPetSlot();
    case PlacePetInPen: return CheckPetInHands();
    case WaitForCash: return HasEnoughCash() ? BuyTreadmill : WaitForCash;
    case BuyTreadmill: return IsTreadmillUnlocked() ? GoToTreadmill : BuyTreadmill;
    case GoToTreadmill: return IsOnTreadmill() ? Completed : GoToTreadmill;
    case Completed: break;
    }
    return Completed;
}

EggTutorialStage EggTutorialManager::CheckCarriedEgg()
{
    if (eggCarrier && eggCarrier->IsCarryingStolenEgg())
        return CarryEggToSafeZone;
    // An egg that has left the carrier's hands is either in the inventory by now or gone. In the
    // second case the search starts over.
    if (tracking.CaptureEggIn(tracking.FindInventoryEgg()))
        return GoToPenEntrance;
    tracking.ClearTrackedEgg();
    return FindEgg;
}

EggTutorialStage EggTutorialManager::CheckPenEntrance()
{
    if (!player || !penEntrancePoint ||
        FlatDistance(player->Position(), penEntrancePoint->Position()) > penEntranceReachDistance)
        return GoToPenEntrance;

    // The egg is put away, so that the player learns to pick it from the quick slots.
    EggInventory* inventory = EggInventory::Instance();
    // Left selected, the egg would be captured by the next frame's check and SelectEggSlot would
    // pass unseen. The stage has not changed yet, so OnInventorySelectionChanged ignores this
    // deselection.
    if (inventory && inventory->SelectedEntry() && inventory->SelectedEntry()->IsEgg())
        inventory->Deselect();
    return SelectEggSlot;
}

EggTutorialStage EggTutorialManager::CheckPlacedEgg()
{
    // The egg is looked for in widening circles: the tracked one, then another in the pen, then
    // one in the inventory, and only then back to the start.
    if (!tracking.trackedPlacedEgg)
        tracking.trackedPlacedEgg = tracking.FindPlacedEgg();
    if (!tracking.trackedPlacedEgg)
        return tracking.CaptureEggIn(tracking.FindInventoryEgg()) ? SelectEggSlot : FindEgg;
    if (!tracking.trackedPlacedEgg->IsReady())
        return WaitForEgg;
    return IsHatchPanelOpen() ? OpenReadyEgg : OpenHatchPanel;
}

EggTutorialStage EggTutorialManager::CheckHatchedPet()
{
    if (const PetRecord* pet = tracking.FindTrackedPet(false)) {
        if (!pet->Equipped && hatchPanel)
            hatchPanel->Close();
        return FollowPet(*pet);
    }
    // Keeps a time that is already running and starts one only if there is none. A stage entered
    // at 100 s still waits at 111 s, and from 112 s on it gives up on the pet and turns to any egg
    // left in the pen.
    missingSince = missingSince.value_or(Time::RealNow());
    return Time::RealNow() - *missingSince < HatchedPetTimeout ? WaitForHatchedPet : FollowRemainingEgg();
}

EggTutorialStage EggTutorialManager::CheckPetSlot()
{
    const PetRecord* pet = tracking.FindTrackedPet(true);
    // The pet is gone, so the stage goes back to waiting. SetStage starts the time limit anew
    // there.
    if (!pet)
        return WaitForHatchedPet;
    if (pet->Equipped)
        return WaitForCash;
    return tracking.CapturePetIn(SelectedSlot()) ? PlacePetInPen : SelectPetSlot;
}

EggTutorialStage EggTutorialManager::CheckPetInHands()
{
    if (const PetRecord* pet = tracking.FindTrackedPet(false); pet && pet->Equipped)
        return WaitForCash;
    const PetCarryController* carrier = PetCarryController::Instance();
    return HasPutAway(carrier && carrier->HasSelectedPet()) ? SelectPetSlot : PlacePetInPen;
}

bool EggTutorialManager::HasPutAway(bool inHands)
{
    // Seeing the thing in the hands even once restarts the count. If they are first found empty at
    // 10.0 s, the stage holds at 10.2 s and falls back at 10.3 s.
    if (inHands) {
        missingSince.reset();
        return false;
    }
    missingSince = missingSince.value_or(Time::RealNow());
    return Time::RealNow() - *missingSince >= PutAwayGrace;
}

EggTutorialStage EggTutorialManager::FollowPlacedEgg(PlacedEgg& egg)
{
    tracking.CapturePlacedEgg(&egg);
    return egg.IsReady() ? OpenHatchPanel : WaitForEgg;
}

EggTutorialStage EggTutorialManager::FollowPet(const PetRecord& pet)
{
    tracking.CapturePet(&pet);
    if (pet.Equipped)
        return WaitForCash;
    // Put away for the same reason as in OnPetAdded: SelectPetSlot would otherwise end at once.
    tracking.DeselectTrackedPet();
    return SelectPetSlot;
}

EggTutorialStage EggTutorialManager::FollowRemainingEgg()
{
    PlacedEgg* egg = tracking.FindPlacedEgg();
    return egg ? FollowPlacedEgg(*egg) : WaitForCash;
}

bool EggTutorialManager::CaptureStolenEgg()
{
    if (!eggCarrier || !eggCarrier->IsCarryingStolenEgg())
        return false;
    // A carried egg is in the hands and not yet in a slot, hence no slot number.
    tracking.CaptureEgg(eggCarrier->HeldEgg(), eggCarrier->HeldArea(), eggCarrier->HeldSizeMultiplier(),
                        EggInventory::None);
    return true;
}

bool EggTutorialManager::IsHatchPanelOpen() const
{
    return hatchPanel && hatchPanel->IsOpen();
}

bool EggTutorialManager::HasEnoughCash() const
{
    // Without a wallet the answer is no, so WaitForCash simply holds.
    const CashManager* wallet = CashManager::Instance();
    return wallet && wallet->Cash() >= cashThreshold;
}

bool EggTutorialManager::IsTreadmillUnlocked() const
{
    return treadmillUpgrade && treadmillUpgrade->IsUnlocked();
}

bool EggTutorialManager::IsOnTreadmill() const
{
    return treadmill && treadmill->IsPlayerLocked();
}
