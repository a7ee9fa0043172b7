/*
 * Holds the player's eggs and pets in a quick row and a backpack, and saves both. New items go to
 * the first free quick slot and then to the backpack. The selection is an index into the quick row
 * or None, and the selected pet, if any, is passed on to PetCollection. When the rows change they
 * are saved and InventoryChanged is raised before a changed selection is announced, so its
 * listeners find the rows settled. Wake loads, and Begin makes the first announcement.
 */
#include "heist/eggs/egg_inventory.hpp"

#include "engine/core/log.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_definition.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

namespace {

using Entry = EggInventory::Entry;

template <typename Predicate>
int IndexOf(std::span<const Entry> row, Predicate matches)
{
    const auto found = std::ranges::find_if(row, matches);
    return found == row.end() ? EggInventory::None : static_cast<int>(found - row.begin());
}

int IndexOfPet(std::span<const Entry> row, std::string_view uid)
{
    // The IsPet test keeps an empty uid from matching slots that hold no pet.
    return IndexOf(row, [&](const Entry& entry) { return entry.IsPet() && entry.petUid == uid; });
}

const Entry* EntryAt(std::span<const Entry> row, int index)
{
    return index >= 0 && index < std::ssize(row) ? &row[index] : nullptr;
}

int CountEmpty(std::span<const Entry> row)
{
    return static_cast<int>(std::ranges::count_if(row, &Entry::IsEmpty));
}

Entry ReadEntry(const std::string& key, const EggCatalog& catalog)
{
    Entry entry;
    // An empty or unknown egg id resolves to null, and the slot is then read as a pet's. For an
    // egg of unknown kind the stored pet uid is empty as well, so the slot comes up empty.
    if (const EggDefinition* egg = EggDefinitionResolver::Resolve(Saved::String(key), &catalog)) {
        const auto area = static_cast<PetArea>(Saved::IntInRange(key + "_area", 0, PetAreaCount - 1, 0));
        entry.Set(*egg, area, Saved::Float(key + "_egg_size", EggSizeSystem::MinimumSize));
    } else {
        entry.SetPet(Saved::String(key + "_pet_uid"));
    }
    return entry;
}

void WriteRow(std::string_view prefix, std::span<const Entry> row)
{
    IPrefs& prefs = TovaskSDK::Prefs();
    // Empty slots are written too. Otherwise the keys of an item that has left would remain and
    // bring it back at the next load.
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Entry& entry = row[i];
        // With index 3, the keys are the prefix with "3" and the same followed by "_pet_uid",
        // "_area" and "_egg_size".
        const std::string key = fmt::format("{}{}", prefix, i);
        Saved::SetString(key, entry.IsEgg() ? entry.egg->id : std::string_view(), false);
        Saved::SetString(key + "_pet_uid", entry.petUid, false);
        prefs.SetInt(key + "_area", static_cast<int>(entry.area), false);
        prefs.SetFloat(key + "_egg_size", entry.eggSizeMultiplier, false);
    }
}

} // namespace

// Null for an egg, for a pet that the collection does not know, and while there is no collection.
const PetRecord* EggInventory::Entry::Pet() const
{
    const PetCollection* collection = PetCollection::Instance();
    return IsPet() && collection ? collection->Find(petUid) : nullptr;
}

Sprite EggInventory::Entry::Icon() const
{
    if (egg)
        return egg->icon;
    const PetRecord* pet = Pet();
    return pet && pet->Definition ? pet->Definition->icon : Sprite();
}

void EggInventory::Entry::Set(const EggDefinition& value, PetArea petArea, float sizeMultiplier)
{
    *this = {.egg = &value, .area = petArea, .eggSizeMultiplier = EggSizeSystem::Clamp(sizeMultiplier)};
}

void EggInventory::Wake()
{
    if (!ClaimInstance())
        return;
    Owner().MakePersistent();
    // At least one quick slot is kept whatever the setting, since SwapSelectedOrLastWithBackpack
    // uses the row's last element unchecked.
    quickEntries.resize(std::max(quickSlotCount, 1));
    backpackEntries.resize(std::max(backpackSlotCount, 0));
    Load();
}

void EggInventory::Begin()
{
    // Load neither raises events nor tells the pet collection, so both are done here.
    SynchronizePetSelection();
    InventoryChanged.Raise();
}

const Entry* EggInventory::GetQuickEntry(int index) const
{
    return EntryAt(quickEntries, index);
}

const Entry* EggInventory::GetBackpackEntry(int index) const
{
    return EntryAt(backpackEntries, index);
}

bool EggInventory::IsQuickEmpty(int index) const
{
    const Entry* entry = GetQuickEntry(index);
    return !entry || entry->IsEmpty();
}

bool EggInventory::IsBackpackEmpty(int index) const
{
    const Entry* entry = GetBackpackEntry(index);
    return !entry || entry->IsEmpty();
}

int EggInventory::BackpackItemCount() const
{
    return BackpackSlotCount() - CountEmpty(backpackEntries);
}

// Reservations hold a number of slots, not particular ones: two empty quick slots and three in the
// backpack, less one reservation, leave 4. A reservation whose holder is gone no longer counts.
int EggInventory::FreeSlotCount() const
{
    const auto reserved =
        std::ranges::count_if(reservations, [](const Component* holder) { return holder != nullptr; });
    return CountEmpty(quickEntries) + CountEmpty(backpackEntries) - static_cast<int>(reserved);
}

int EggInventory::FirstFreeQuickIndex() const
{
    return IndexOf(quickEntries, &Entry::IsEmpty);
}

int EggInventory::FirstFreeBackpackIndex() const
{
    return IndexOf(backpackEntries, &Entry::IsEmpty);
}

int EggInventory::FirstOccupiedQuickIndex() const
{
    return IndexOf(quickEntries, std::not_fn(&Entry::IsEmpty));
}

int EggInventory::FirstOccupiedBackpackIndex() const
{
    return IndexOf(backpackEntries, std::not_fn(&Entry::IsEmpty));
}

int EggInventory::FindQuickPetIndex(std::string_view petUid) const
{
    return IndexOfPet(quickEntries, petUid);
}

int EggInventory::FindBackpackPetIndex(std::string_view petUid) const
{
    return IndexOfPet(backpackEntries, petUid);
}

bool EggInventory::ContainsPet(std::string_view petUid) const
{
    return FindQuickPetIndex(petUid) != None || FindBackpackPetIndex(petUid) != None;
}

int EggInventory::TryAdd(const EggDefinition* egg, PetArea area, float sizeMultiplier)
{
    if (!egg)
        return None;
    Entry item;
    // A size below the minimum asks for a random one, so a caller without a size in mind can pass
    // 0.
    item.Set(*egg, area,
             sizeMultiplier < EggSizeSystem::MinimumSize ? EggSizeSystem::RollRandomSize() : sizeMultiplier);
    return Store(std::move(item));
}

int EggInventory::TryAddPet(std::string_view petUid)
{
    if (petUid.empty())
        return None;
    // A pet that is already held stays where it is. Its place is returned, and nothing is saved or
    // raised.
    if (const int index = FindQuickPetIndex(petUid); index != None)
        return index;
    if (FindBackpackPetIndex(petUid) != None)
        return InBackpack;
    return Store({.petUid = std::string(petUid)});
}

int EggInventory::Store(Entry item)
{
    // The backpack index below is used unchecked when the quick row is full, so one of the rows
    // must have an empty slot by then.
    if (!HasFreeSlot())
        return None;
    const int index = FirstFreeQuickIndex();
    (index != None ? quickEntries[index] : backpackEntries[FirstFreeBackpackIndex()]) = std::move(item);
    SaveAndNotify();
    return index != None ? index : InBackpack;
}

bool EggInventory::RemovePet(std::string_view petUid)
{
    if (const int index = FindQuickPetIndex(petUid); index != None) {
        RemoveQuickAt(index);
        return true;
    }
    const int index = FindBackpackPetIndex(petUid);
    if (index == None)
        return false;
    // The backpack is not closed up, so the other items keep their cells. The selection lies in
    // the quick row and is not affected.
    backpackEntries[index].Clear();
    SaveAndNotify();
    return true;
}

// Closes the gap and then takes one item from the backpack. With A, B and C in three slots and C
// selected, removing A leaves B, C and the backpack's first item, with the selection moved from 2
// to 1. Removing the selected item itself leaves nothing selected.
void EggInventory::RemoveQuickAt(int index)
{
    if (IsQuickEmpty(index))
        return;
    const int selectedBefore = selectedIndex;
    quickEntries[index].Clear();
    CompactQuickSlots();
    PullBackpackIntoQuickSlot();
    SaveAndNotify();
    if (selectedIndex != selectedBefore)
        AnnounceSelection();
}

bool EggInventory::SwapSelectedOrLastWithBackpack(int backpackIndex)
{
    if (IsBackpackEmpty(backpackIndex))
        return false;
    const bool swapsHeldItem = selectedIndex != None;
    // A swap needs no free slot: whatever the quick slot held, even nothing, goes to the backpack
    // cell.
    std::swap(swapsHeldItem ? quickEntries[selectedIndex] : quickEntries.back(), backpackEntries[backpackIndex]);
    // The swap may have put a pet in the selected slot while a stolen egg is being carried, and
    // then the selection has to go.
    if (!CanHold(selectedIndex))
        selectedIndex = None;
    SaveAndNotify();
    // The index is often unchanged here, but the item behind it is another one, so the selection
    // is announced all the same.
    if (swapsHeldItem)
        AnnounceSelection();
    return true;
}

void EggInventory::SelectQuickSlot(int index)
{
    // None is let through, as it is the way to deselect. Choosing the current slot again does
    // nothing.
    if (index == selectedIndex || (index != None && !CanHold(index)))
        return;
    selectedIndex = index;
    if (catalog)
        TovaskSDK::Prefs().SetInt(SelectedKey, selectedIndex, true);
    AnnounceSelection();
}

// While the hands carry a stolen egg, eggs can still be selected but pets cannot.
bool EggInventory::CanHold(int quickIndex) const
{
    if (IsQuickEmpty(quickIndex))
        return false;
    const EggCarryController* hands = EggCarryController::Instance();
    return quickEntries[quickIndex].IsEgg() || !hands || !hands->IsCarryingStolenEgg();
}

bool EggInventory::TryReserveSlot(const Component& holder)
{
    if (!HasFreeSlot())
        return false;
    reservations.emplace_back(holder);
    return true;
}

void EggInventory::ReleaseSlot(const Component& holder)
{
    // Drops each reservation of this holder, however many it made, and clears out those whose
    // holders are gone.
    std::erase_if(reservations, [&](const Component* other) { return !other || other == &holder; });
}

// Makes the pets in both rows match the given list and leaves the eggs alone. Pets that are not
// listed go first, so their slots are free for the new ones.
void EggInventory::SynchronizePets(std::span<const std::string> unplacedPetUids)
{
    const int selectedBefore = selectedIndex;
    bool cleared = false;
    for (std::vector<Entry>* row : {&quickEntries, &backpackEntries}) {
        for (Entry& entry : *row) {
            if (entry.IsPet() && std::ranges::find(unplacedPetUids, entry.petUid) == unplacedPetUids.end()) {
                entry.Clear();
                cleared = true;
            }
        }
    }
    if (cleared) {
        CompactQuickSlots();
        // Several slots may have been cleared, so items move up until the quick row is full or the
        // backpack is empty.
        while (PullBackpackIntoQuickSlot()) {
        }
    }

    for (const std::string& uid : unplacedPetUids) {
        if (TryAddPet(uid) == None)
            Log::Warning("[EggInventory] No free inventory slot for pet {}", uid);
    }

    // TryAddPet saves when it stores a pet, but the clearing above has not been saved if nothing
    // was added.
    if (cleared)
        SaveAndNotify();
    SynchronizePetSelection();
    // Raised directly, because the pet collection has just been told and AnnounceSelection would
    // tell it again.
    if (selectedIndex != selectedBefore)
        SelectionChanged.Raise(selectedIndex);
}

// Moves the items to the front in their order, and the selection follows its item. With A, nothing
// and C, and 2 selected, the row becomes A, C and nothing, with 1 selected. If the selected slot
// is empty, the selection ends as None.
void EggInventory::CompactQuickSlots()
{
    const int selectedBefore = std::exchange(selectedIndex, None);
    int place = 0;
    for (int i = 0; i < QuickSlotCount(); ++i) {
        if (quickEntries[i].IsEmpty())
            continue;
        if (i == selectedBefore)
            selectedIndex = place;
        std::swap(quickEntries[place++], quickEntries[i]);
    }
}

bool EggInventory::PullBackpackIntoQuickSlot()
{
    const int to = FirstFreeQuickIndex();
    const int from = FirstOccupiedBackpackIndex();
    if (to == None || from == None)
        return false;
    std::swap(quickEntries[to], backpackEntries[from]);
    return true;
}

void EggInventory::SynchronizePetSelection() const
{
    // An egg or an empty hand gives an empty uid, so a pet chosen earlier does not stay selected
    // in the collection.
    if (PetCollection* collection = PetCollection::Instance())
        collection->Select(SelectedEntry() ? SelectedEntry()->petUid : std::string());
}

void EggInventory::AnnounceSelection()
{
    SynchronizePetSelection();
    SelectionChanged.Raise(selectedIndex);
}

void EggInventory::Load()
{
    if (!catalog) {
        Log::Error("[EggInventory] EggCatalog is not assigned");
        return;
    }
    // The rows must be empty before reading, because ContainsPet would take a pet left in them for
    // a duplicate and skip the saved one.
    std::ranges::fill(quickEntries, Entry());
    std::ranges::fill(backpackEntries, Entry());
    const auto readRow = [&](std::string_view prefix, std::vector<Entry>& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            Entry entry = ReadEntry(fmt::format("{}{}", prefix, i), *catalog);
            // A pet stands in one slot only, whatever a damaged save says.
            if (!ContainsPet(entry.petUid))
                row[i] = std::move(entry);
        }
    };
    // The quick row is read first, so a pet saved in both rows stays there and its backpack slot
    // is left empty.
    readRow(QuickKey, quickEntries);
    readRow(BackpackKey, backpackEntries);

    selectedIndex = Saved::Int(SelectedKey, None);
    // This also catches a saved None or an index beyond the row, so after loading something is
    // selected whenever the quick row holds an item.
    if (IsQuickEmpty(selectedIndex))
        selectedIndex = FirstOccupiedQuickIndex();
}

void EggInventory::Save() const
{
    // Without a catalog Load has read nothing, and saving the empty rows would wipe the stored
    // inventory.
    if (!catalog)
        return;
    WriteRow(QuickKey, quickEntries);
    WriteRow(BackpackKey, backpackEntries);
    TovaskSDK::Prefs().SetInt(SelectedKey, selectedIndex, false);
    TovaskSDK::Prefs().Save();
}

void EggInventory::SaveAndNotify()
{
    Save();
    InventoryChanged.Raise();
}
