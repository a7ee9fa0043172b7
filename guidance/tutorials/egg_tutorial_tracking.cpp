/*
 * Remembers the tutorial's egg and pet and finds them again in the quick slots, the pen and the
 * pet collection. The Capture methods write the descriptions and the Find methods search by them,
 * exact matches before substitutes. Most searches leave the tracked state alone, so a caller that
 * accepts a substitute has to capture it, or later searches go on looking for the old one.
 */
#include "guidance/tutorials/egg_tutorial_tracking.hpp"

#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_collection.hpp"

#include <span>

namespace {

// Sizes closer than this count as equal: 1.5 and 1.5004 match, 1.5 and 1.502 do not.
constexpr float SizeTolerance = 0.001f;

const EggInventory::Entry* QuickEntry(int slot)
{
    const EggInventory* inventory = EggInventory::Instance();
    return inventory ? inventory->GetQuickEntry(slot) : nullptr;
}

} // namespace

// Keeps the old readyAt, since an egg in a slot has no such time. CapturePlacedEgg sets it
// afterwards.
void EggTutorialTracking::CaptureEgg(const EggDefinition* kind, PetArea area, float size, int slot)
{
    if (kind)
        trackedEgg = {kind->id, area, EggSizeSystem::Clamp(size), slot, trackedEgg.readyAt};
}

void EggTutorialTracking::CapturePlacedEgg(PlacedEgg* egg)
{
    if (!egg)
        return;
    trackedPlacedEgg = egg;
    // A planted egg has left the quick slots, hence no slot.
    CaptureEgg(egg->Egg(), egg->Area(), egg->SizeMultiplier(), EggInventory::None);
    trackedEgg.readyAt = egg->HatchReadyUnixSeconds();
}

void EggTutorialTracking::CapturePet(const PetRecord* pet, int slot)
{
    if (!pet)
        return;
    // The uid is looked up among the quick slots when the caller does not know where the pet is.
    if (slot < 0) {
        const EggInventory* inventory = EggInventory::Instance();
        slot = inventory ? inventory->FindQuickPetIndex(pet->Uid) : EggInventory::None;
    }
    trackedPet = {pet->Uid, slot};
}

bool EggTutorialTracking::CaptureEggIn(int slot)
{
    const EggInventory::Entry* entry = QuickEntry(slot);
    if (!entry || !entry->IsEgg())
        return false;
    CaptureEgg(entry->egg, entry->area, entry->eggSizeMultiplier, slot);
    return true;
}

// An empty slot or an egg gives a null pet, which leaves the tracked pet unchanged.
bool EggTutorialTracking::CapturePetIn(int slot)
{
    const EggInventory::Entry* entry = QuickEntry(slot);
    const PetRecord* pet = entry && entry->IsPet() ? entry->Pet() : nullptr;
    CapturePet(pet, slot);
    return pet != nullptr;
}

void EggTutorialTracking::ClearTrackedEgg()
{
    trackedEgg = {};
    trackedPlacedEgg = nullptr;
}

int EggTutorialTracking::FindInventoryEgg(bool allowAny) const
{
    // The last known slot is tried first, so among identical eggs the search stays with the same
    // one.
    if (const auto* lastSeen = QuickEntry(trackedEgg.quickSlot); lastSeen && MatchesTrackedEgg(*lastSeen))
        return trackedEgg.quickSlot;

    int substitute = EggInventory::None;
    // The walk ends at the first slot without an entry. A true match further on still beats a
    // substitute met earlier.
    for (int slot = 0; const EggInventory::Entry* entry = QuickEntry(slot); ++slot) {
        if (MatchesTrackedEgg(*entry))
            return slot;
        if (allowAny && entry->IsEgg() && substitute == EggInventory::None)
            substitute = slot;
    }
    return substitute;
}

PlacedEgg* EggTutorialTracking::FindPlacedEgg(bool allowAny, bool readyOnly) const
{
    const auto isEligible = [readyOnly](const PlacedEgg* egg) {
        return egg && !egg->IsOpening() && (!readyOnly || egg->IsReady());
    };
    // The pointer beats any description. With readyOnly, a tracked egg that is not ready is passed
    // over and another may be returned.
    if (isEligible(trackedPlacedEgg))
        return trackedPlacedEgg;
    if (!eggPen)
        return nullptr;

    PlacedEgg* sameKind = nullptr;
    PlacedEgg* soonest = nullptr;
    for (PlacedEgg* egg : eggPen->PlacedEggs()) {
        if (!isEligible(egg))
            continue;
        if (MatchesTrackedEgg(*egg))
            return egg;
        // The kind counts for more than the time: if one of the same kind is ready at 500 and
        // another kind at 200, the first is chosen.
        if (!sameKind && egg->Egg() && egg->Egg()->id == trackedEgg.id)
            sameKind = egg;
        if (!soonest || egg->HatchReadyUnixSeconds() < soonest->HatchReadyUnixSeconds())
            soonest = egg;
    }
    return sameKind || !allowAny ? sameKind : soonest;
}

PlacedEgg* EggTutorialTracking::FindReadyEgg()
{
    PlacedEgg* ready = FindPlacedEgg(true, true);
    // When nothing is ready the capture gets null and does nothing, so the tracked egg is kept.
    if (ready != trackedPlacedEgg)
        CapturePlacedEgg(ready);
    return ready;
}

const PetRecord* EggTutorialTracking::FindTrackedPet(bool allowAny) const
{
    const PetCollection* collection = PetCollection::Instance();
    if (!collection)
        return nullptr;
    // The tracked pet is returned even when equipped, so callers check Equipped themselves.
    // Substitutes are limited to unequipped pets.
    if (const PetRecord* pet = collection->Find(trackedPet.uid); pet || !allowAny)
        return pet;

    const EggInventory* inventory = EggInventory::Instance();
    const std::span<const PetRecord> pets = collection->Pets();
    // Walks from the back of the list, so the last suitable pet is taken.
    for (auto pet = pets.rbegin(); pet != pets.rend(); ++pet) {
        if (!pet->Equipped && (!inventory || inventory->ContainsPet(pet->Uid)))
            return &*pet;
    }
    return nullptr;
}

bool EggTutorialTracking::IsTrackedEgg(const PlacedEgg& egg) const
{
    // While the pointer is set, identity decides, so a twin with the same kind, area and size is
    // not mistaken for the tracked egg.
    return trackedPlacedEgg ? trackedPlacedEgg == &egg : MatchesTrackedEgg(egg);
}

void EggTutorialTracking::DeselectTrackedPet() const
{
    PetCollection* collection = PetCollection::Instance();
    // Another pet in the player's hands is left there.
    if (!collection || collection->SelectedUid() != trackedPet.uid)
        return;
    if (EggInventory* inventory = EggInventory::Instance())
        inventory->Deselect();
    collection->Select({});
}

bool EggTutorialTracking::Describes(const EggDefinition* kind, PetArea area, float size) const
{
    // An empty id matches nothing, so a cleared description does not pick up an egg by accident.
    return kind && !kind->id.empty() && kind->id == trackedEgg.id && area == trackedEgg.area &&
           std::abs(size - trackedEgg.size) < SizeTolerance;
}

bool EggTutorialTracking::MatchesTrackedEgg(const EggInventory::Entry& entry) const
{
    return Describes(entry.egg, entry.area, entry.eggSizeMultiplier);
}

bool EggTutorialTracking::MatchesTrackedEgg(const PlacedEgg& egg) const
{
    // Before planting readyAt is 0 and the time is ignored. Afterwards it must be equal to the
    // second, which tells apart eggs that are otherwise alike.
    return Describes(egg.Egg(), egg.Area(), egg.SizeMultiplier()) &&
           (trackedEgg.readyAt <= 0 || trackedEgg.readyAt == egg.HatchReadyUnixSeconds());
}
