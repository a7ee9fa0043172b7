// The egg tutorial's save, and how a saved stage is brought in line with what the player has at the next start.

#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_collection.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

using enum EggTutorialStage;

namespace {

// Load and Save share these keys. Renaming one makes its old value unreadable, and the field then
// starts from its default.
constexpr std::string_view EggIdKey = "egg_tutorial_egg_id_v1";
constexpr std::string_view EggAreaKey = "egg_tutorial_egg_area_v1";
constexpr std::string_view EggSizeKey = "egg_tutorial_egg_size_v1";
constexpr std::string_view EggSlotKey = "egg_tutorial_egg_slot_v1";
constexpr std::string_view ReadyAtKey = "egg_tutorial_ready_at_v1";
constexpr std::string_view HintDismissedKey = "egg_tutorial_pickup_hint_dismissed_v1";
constexpr std::string_view PetUidKey = "egg_tutorial_pet_uid_v1";
constexpr std::string_view PetSlotKey = "egg_tutorial_pet_slot_v1";

} // namespace

// Restores the stage and the two descriptions, but no pointer to a planted egg. The stage may not
// fit the scene until ReconcileLoadedState has run.
void EggTutorialManager::Load()
{
    // The 15 names make the highest number 14, PlacePetInPen, not Completed, which is 11. A saved
    // 20 is read as 14, a saved -3 as 0.
    constexpr int highestStage = static_cast<int>(EggTutorialStageNames.size()) - 1;
    currentStage = static_cast<EggTutorialStage>(std::clamp(Saved::Int(StageKey), 0, highestStage));
    // A stage past FindEgg counts as a dismissal by itself, even if the flag was not saved.
    firstEggPickupHintDismissed = Saved::Flag(HintDismissedKey) || currentStage != FindEgg;
    // The area is only ever compared, and the slots are checked at each use.
    tracking.trackedEgg = {.id = Saved::String(EggIdKey),
                           .area = static_cast<PetArea>(Saved::Int(EggAreaKey)),
                           .size = EggSizeSystem::Clamp(Saved::Float(EggSizeKey, EggSizeSystem::MinimumSize)),
                           .quickSlot = Saved::Int(EggSlotKey, EggInventory::None),
                           .readyAt = Saved::Int64(ReadyAtKey).value_or(0)};
    tracking.trackedPet = {.uid = Saved::String(PetUidKey), .quickSlot = Saved::Int(PetSlotKey, EggInventory::None)};
}

void EggTutorialManager::Save() const
{
    auto& prefs = TovaskSDK::Prefs();
    prefs.SetInt(StageKey, static_cast<int>(currentStage), true);
    Saved::SetString(EggIdKey, tracking.trackedEgg.id, true);
    prefs.SetInt(EggAreaKey, static_cast<int>(tracking.trackedEgg.area), true);
    prefs.SetFloat(EggSizeKey, tracking.trackedEgg.size, true);
    prefs.SetInt(EggSlotKey, tracking.trackedEgg.quickSlot, true);
    Saved::SetInt64(ReadyAtKey, tracking.trackedEgg.readyAt, true);
    prefs.SetInt(HintDismissedKey, firstEggPickupHintDismissed ? 1 : 0, true);
    Saved::SetString(PetUidKey, tracking.trackedPet.uid, true);
    prefs.SetInt(PetSlotKey, tracking.trackedPet.quickSlot, true);
}

void EggTutorialManager::ReconcileLoadedState()
{
    if (currentStage == Completed)
        return;

    // Kept for the comparison at the end. The Resume helpers still see the loaded stage in
    // currentStage, because it is assigned after they return.
    const EggTutorialStage loaded = currentStage;
    // This compares numbers, not the order of play. A save at WaitForCash (8) skips to
    // GoToTreadmill, but SelectPetSlot (13) lies above BuyTreadmill (9), so the pet is dealt with
    // first.
    if (IsTreadmillUnlocked() && loaded <= BuyTreadmill)
        currentStage = GoToTreadmill;
    else if (loaded <= PlaceEggInPen)
        currentStage = ResumeWithEgg();
    else if (loaded <= OpenReadyEgg)
        currentStage = ResumeHatching();
    else if (IsIn({WaitForHatchedPet, SelectPetSlot, PlacePetInPen}))
        currentStage = ResumeWithPet();
    else
        currentStage = ResumeAfterPet();

    // A stage that stands is written again only when the egg or pet it follows has just been found again: a new
    // player, a theft under way and the stages after the pet have nothing new to keep.
    if (currentStage != loaded || IsIn({GoToPenEntrance, SelectEggSlot, PlaceEggInPen, WaitForEgg, OpenHatchPanel,
                                        OpenReadyEgg, SelectPetSlot, PlacePetInPen}))
        Save();
}

EggTutorialStage EggTutorialManager::ResumeWithEgg()
{
    const bool beforeSafeLine = currentStage <= CarryEggToSafeZone;
    if (beforeSafeLine && CaptureStolenEgg())
        return CarryEggToSafeZone;

    // The search may settle for another egg, so the capture replaces the description with what the
    // slot really holds.
    if (const int slot = tracking.FindInventoryEgg(); tracking.CaptureEggIn(slot)) {
        if (beforeSafeLine)
            return GoToPenEntrance;
        // The capture succeeded through the inventory, so its instance exists here. An egg already
        // in hand makes choosing its slot needless.
        const bool inHands = EggInventory::Instance()->SelectedIndex() == slot;
        return currentStage == SelectEggSlot && inHands ? PlaceEggInPen : currentStage;
    }

    PlacedEgg* planted = tracking.FindPlacedEgg();
    // A carried egg that is in neither the hands nor a slot is lost, so the player starts over
    // even if some other egg is planted.
    if (!planted || currentStage == CarryEggToSafeZone)
        return FindEgg;
    // Captured first, so that ResumeHatching finds this same egg through the pointer.
    tracking.CapturePlacedEgg(planted);
    return currentStage == FindEgg ? WaitForEgg : ResumeHatching();
}

EggTutorialStage EggTutorialManager::ResumeHatching()
{
    if (PlacedEgg* planted = tracking.FindPlacedEgg()) {
        const EggTutorialStage stage = FollowPlacedEgg(*planted);
        return stage == OpenHatchPanel && IsHatchPanelOpen() ? OpenReadyEgg : stage;
    }
    // With no egg left in the pen it has either hatched or gone. A pet not yet equipped still has
    // to be placed; otherwise earning cash comes next.
    const PetRecord* pet = tracking.FindTrackedPet(true);
    return pet && !pet->Equipped ? FollowPet(*pet) : WaitForCash;
}

EggTutorialStage EggTutorialManager::ResumeWithPet()
{
    const PetRecord* pet = tracking.FindTrackedPet(true);
    if (currentStage == WaitForHatchedPet)
        return pet ? FollowPet(*pet) : FollowRemainingEgg();
    // Both slot stages need a pet to point at, so without one the tutorial goes back to waiting.
    if (!pet)
        return WaitForHatchedPet;

    // Refreshes the uid and the slot, as the pet may be a substitute or may have moved.
    tracking.CapturePet(pet);
    if (pet->Equipped)
        return WaitForCash;
    return PetCollection::Instance()->SelectedUid() == pet->Uid ? PlacePetInPen : currentStage;
}

EggTutorialStage EggTutorialManager::ResumeAfterPet()
{
    if (currentStage == WaitForCash) {
        // A pet still to be placed comes before the cash check, even when the balance is already
        // high enough.
        if (const PetRecord* pet = tracking.FindTrackedPet(true); pet && !pet->Equipped)
            return FollowPet(*pet);
        return HasEnoughCash() ? BuyTreadmill : WaitForCash;
    }
    // BuyTreadmill arrives here with the treadmill still locked, and stays as it is.
    return currentStage == GoToTreadmill && IsOnTreadmill() ? Completed : currentStage;
}
