#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"

#include <span>

class MubbleDatabase;
struct MubbleData;

/// The player's creatures: a hotbar, kept packed to the left, with one selected cell, and a backpack, which keeps its
/// holes. Every change is saved and then announced; the selection is not saved. It survives scene loads.
class MubbleInventory : public Component, public SingleInstance<MubbleInventory> {
public:
    static constexpr int ExecutionOrder = -100;
    static constexpr std::string_view QuickSaveKeyPrefix = "inv_mubble_";
    static constexpr std::string_view BackpackSaveKeyPrefix = "backpack_mubble_";
    static constexpr std::string_view LevelSuffix = "_level";

    /// No cell: nothing selected, nothing free, or an addition refused.
    static constexpr int None = -1;
    static constexpr int AddedToBackpack = -2;

    struct InventoryEntry {
        /// Null in an empty cell.
        const MubbleData* data = nullptr;
        int level = 1;

        void Set(const MubbleData* mubbleData, int upgradeLevel) { *this = {mubbleData, std::max(1, upgradeLevel)}; }
        void Clear() { *this = {}; }
    };

    /// Both sizes are fixed once it has woken.
    int inventorySize = 6;
    int backpackSize = 64;
    /// Without it nothing is loaded, and so nothing is saved over what is stored.
    const MubbleDatabase* database = nullptr;

    Event<> OnInventoryChanged;
    /// The selected cell. Also raised when another creature is swapped into it.
    Event<int> OnSelectionChanged;

    int Size() const { return static_cast<int>(entries.size()); }
    int BackpackSize() const { return static_cast<int>(backpackEntries.size()); }
    std::span<const InventoryEntry> Entries() const { return entries; }
    std::span<const InventoryEntry> BackpackEntries() const { return backpackEntries; }
    int BackpackItemCount() const;
    int SelectedIndex() const { return selectedIndex; }
    const InventoryEntry* SelectedEntry() const { return GetEntry(selectedIndex); }

    /// An index that is out of range has no entry and counts as empty.
    const InventoryEntry* GetEntry(int index) const;
    const InventoryEntry* GetBackpackEntry(int index) const;
    bool IsEmpty(int index) const;
    bool IsBackpackEmpty(int index) const;

    int FirstFreeIndex() const;
    int FirstFreeBackpackIndex() const;
    bool HasFreeSlot() const { return FirstFreeIndex() != None || FirstFreeBackpackIndex() != None; }

    /// The hotbar cell it went to, or AddedToBackpack, or None.
    int TryAdd(const MubbleData* data, int level);
    /// Closes the gap, the selection following its creature, and pulls the backpack's first creature up.
    void RemoveAt(int index);
    /// Ignored for an empty cell.
    void SelectSlot(int index);
    void Deselect() { SelectSlot(None); }
    bool SwapQuickWithBackpack(int quickIndex, int backpackIndex);
    bool SwapSelectedOrLastWithBackpack(int backpackIndex);

    void Save() const;
    void SaveAndNotify();

private:
    void Wake() override;
    void Begin() override { OnInventoryChanged.Raise(); }

    void Load();
    void PackHotbar();
    void PullFromBackpack();

    std::vector<InventoryEntry> entries;
    std::vector<InventoryEntry> backpackEntries;
    int selectedIndex = None;
};
