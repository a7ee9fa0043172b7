/*
 * Holds the hotbar and the backpack as two arrays of fixed length and keeps their stored copy in
 * step. A change to the cells ends in SaveAndNotify, which stores every cell before raising
 * OnInventoryChanged. OnSelectionChanged follows after that, so its listeners find both the cells
 * and the selection settled. Wake must size the arrays before Load, which fills only cells that
 * exist.
 */
#include "mubbles/inventory/mubble_inventory.hpp"

#include "engine/core/log.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/catalog/mubble_level.hpp"
#include "sdk/tovask_sdk.hpp"

namespace {

using Entry = MubbleInventory::InventoryEntry;

const Entry* EntryAt(std::span<const Entry> cells, int index)
{
    // None is -1 and so yields null like any other index out of range. The arrays are resized only
    // in Wake, so a pointer stays valid afterwards, though the cell's contents may change under
    // it.
    return index >= 0 && index < std::ssize(cells) ? &cells[index] : nullptr;
}

int FirstFree(std::span<const Entry> cells)
{
    const auto found = std::ranges::find(cells, nullptr, &Entry::data);
    return found == cells.end() ? MubbleInventory::None : static_cast<int>(found - cells.begin());
}

void SaveCells(std::span<const Entry> cells, std::string_view prefix)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string key = fmt::format("{}{}", prefix, i);
        // The name goes first because append below alters the key in place: cell 3 of the hotbar
        // uses inv_mubble_3 and then inv_mubble_3_level.
        Saved::SetString(key, cells[i].data ? cells[i].data->mubbleName : "", true);
        TovaskSDK::Prefs().SetInt(key.append(MubbleInventory::LevelSuffix), cells[i].level, true);
    }
}

void LoadCells(std::span<Entry> cells, std::string_view prefix, const MubbleDatabase& database)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string key = fmt::format("{}{}", prefix, i);
        // A name the database does not know leaves the cell empty, and its level is not read.
        if (const MubbleData* kind = database.GetByName(Saved::String(key)))
            cells[i].Set(kind, LoadMubbleLevel(key.append(MubbleInventory::LevelSuffix)));
    }
}

} // namespace

int MubbleInventory::BackpackItemCount() const
{
    return BackpackSize() - static_cast<int>(std::ranges::count(backpackEntries, nullptr, &Entry::data));
}

const Entry* MubbleInventory::GetEntry(int index) const
{
    return EntryAt(entries, index);
}

const Entry* MubbleInventory::GetBackpackEntry(int index) const
{
    return EntryAt(backpackEntries, index);
}

bool MubbleInventory::IsEmpty(int index) const
{
    const Entry* entry = GetEntry(index);
    return !entry || !entry->data;
}

bool MubbleInventory::IsBackpackEmpty(int index) const
{
    const Entry* entry = GetBackpackEntry(index);
    return !entry || !entry->data;
}

int MubbleInventory::FirstFreeIndex() const
{
    return FirstFree(entries);
}

int MubbleInventory::FirstFreeBackpackIndex() const
{
    return FirstFree(backpackEntries);
}

int MubbleInventory::TryAdd(const MubbleData* data, int level)
{
    if (!data || !HasFreeSlot())
        return None;
    const int index = FirstFreeIndex();
    // HasFreeSlot held above, so with the hotbar full the backpack is certain to have a free cell
    // and the index is never None.
    Entry& cell = index != None ? entries[index] : backpackEntries[FirstFreeBackpackIndex()];
    cell.Set(data, level);
    SaveAndNotify();
    return index != None ? index : AddedToBackpack;
}

void MubbleInventory::RemoveAt(int index)
{
    if (IsEmpty(index))
        return;
    // Kept for comparison, since both the removal and the packing can move the selection. Removing
    // cell 1 while cell 4 is selected makes it 3, which is announced although the selected
    // creature is the same; listeners hold the index and need the new one.
    const int selectedBefore = selectedIndex;
    entries[index].Clear();
    if (selectedIndex == index)
        selectedIndex = None;
    PackHotbar();
    PullFromBackpack();
    SaveAndNotify();
    if (selectedIndex != selectedBefore)
        OnSelectionChanged.Raise(selectedIndex);
}

void MubbleInventory::SelectSlot(int index)
{
    if (index == selectedIndex || (index != None && IsEmpty(index)))
        return;
    selectedIndex = index;
    OnSelectionChanged.Raise(index);
}

bool MubbleInventory::SwapQuickWithBackpack(int quickIndex, int backpackIndex)
{
    if (!GetEntry(quickIndex) || IsBackpackEmpty(backpackIndex))
        return false;
    // Only the backpack cell has to be filled. With an empty hotbar cell the swap simply moves the
    // creature over.
    std::swap(entries[quickIndex], backpackEntries[backpackIndex]);
    SaveAndNotify();
    // The selected index is unchanged but its creature is not. SelectSlot would ignore an equal
    // index, so the event is raised directly.
    if (quickIndex == selectedIndex)
        OnSelectionChanged.Raise(quickIndex);
    return true;
}

bool MubbleInventory::SwapSelectedOrLastWithBackpack(int backpackIndex)
{
    return SwapQuickWithBackpack(selectedIndex != None ? selectedIndex : Size() - 1, backpackIndex);
}

void MubbleInventory::Save() const
{
    if (!database)
        return;
    SaveCells(entries, QuickSaveKeyPrefix);
    SaveCells(backpackEntries, BackpackSaveKeyPrefix);
}

void MubbleInventory::SaveAndNotify()
{
    Save();
    OnInventoryChanged.Raise();
}

void MubbleInventory::Wake()
{
    if (!ClaimInstance())
        return;
    Owner().MakePersistent();
    // The clamps come before the resizing, where a negative size would turn into a huge unsigned
    // one. At least one hotbar cell also keeps Size() - 1 a valid index when nothing is selected.
    inventorySize = std::max(1, inventorySize);
    backpackSize = std::max(0, backpackSize);
    entries.resize(inventorySize);
    backpackEntries.resize(backpackSize);
    Load();
}

void MubbleInventory::Load()
{
    if (!database) {
        Log::Error("[MubbleInventory] MubbleDatabase is not assigned");
        return;
    }
    LoadCells(entries, QuickSaveKeyPrefix, *database);
    LoadCells(backpackEntries, BackpackSaveKeyPrefix, *database);
    // Cells that could not be loaded leave gaps, which are closed before anyone reads the hotbar.
    PackHotbar();
}

void MubbleInventory::PackHotbar()
{
    int packed = 0;
    for (int i = 0; i < Size(); ++i) {
        if (IsEmpty(i))
            continue;
        // Creatures keep their order. With cells 0, 2 and 3 filled and 3 selected, 2 moves to 1
        // and 3 to 2, and the selection becomes 2. As packed never exceeds i, a selection that has
        // been moved is not met again.
        std::swap(entries[packed], entries[i]);
        if (selectedIndex == i)
            selectedIndex = packed;
        ++packed;
    }
}

void MubbleInventory::PullFromBackpack()
{
    // This runs after PackHotbar, so the creature lands directly behind the others. One is enough,
    // as a removal frees one cell.
    const int free = FirstFreeIndex();
    const auto first = std::ranges::find_if(backpackEntries, &Entry::data);
    if (free != None && first != backpackEntries.end())
        std::swap(entries[free], *first);
}
