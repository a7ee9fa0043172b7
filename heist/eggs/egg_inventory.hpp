#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/ui/sprite.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "services/shared/pet_area.hpp"

#include <span>

struct EggCatalog;
struct EggDefinition;
struct PetRecord;

/// The eggs and pets that the player owns and has not put in the pen: a row of quick slots and a backpack, saved after
/// every change. What is in the selected quick slot is in the player's hands, and that slot is never empty.
class EggInventory : public Component, public SingleInstance<EggInventory> {
public:
    /// Before the pet collection, whose load puts its pets into the loaded slots.
    static constexpr int ExecutionOrder = -100;

    static constexpr std::string_view QuickKey = "egg_inventory_quick_";
    static constexpr std::string_view BackpackKey = "egg_inventory_backpack_";
    static constexpr std::string_view SelectedKey = "egg_inventory_selected";

    /// What stands in the place of a quick slot's index.
    static constexpr int None = -1;
    static constexpr int InBackpack = -2;

    /// One slot: an egg, a pet or nothing. A pet's record stays in the pet collection.
    struct Entry {
        const EggDefinition* egg = nullptr;
        std::string petUid{};
        /// Where the egg was stolen.
        PetArea area = PetArea::Forest;
        float eggSizeMultiplier = EggSizeSystem::MinimumSize;

        bool IsEgg() const { return egg != nullptr; }
        bool IsPet() const { return !egg && !petUid.empty(); }
        bool IsEmpty() const { return !egg && petUid.empty(); }
        const PetRecord* Pet() const;
        Sprite Icon() const;

        void Set(const EggDefinition& value, PetArea petArea, float sizeMultiplier);
        void SetPet(std::string uid) { *this = {.petUid = std::move(uid)}; }
        void Clear() { *this = {}; }
    };

    int quickSlotCount = 6;
    int backpackSlotCount = 24;
    /// Without one nothing is loaded, and so that the stored inventory survives, nothing is saved either.
    const EggCatalog* catalog = nullptr;

    Event<> InventoryChanged;
    /// The selected index changed, or a swap changed what is in that slot.
    Event<int> SelectionChanged;

    std::span<const Entry> QuickEntries() const { return quickEntries; }
    std::span<const Entry> BackpackEntries() const { return backpackEntries; }
    int QuickSlotCount() const { return static_cast<int>(quickEntries.size()); }
    int BackpackSlotCount() const { return static_cast<int>(backpackEntries.size()); }
    int SelectedIndex() const { return selectedIndex; }
    /// These three are null for an index that names no slot.
    const Entry* SelectedEntry() const { return GetQuickEntry(selectedIndex); }
    const Entry* GetQuickEntry(int index) const;
    const Entry* GetBackpackEntry(int index) const;
    bool IsQuickEmpty(int index) const;
    bool IsBackpackEmpty(int index) const;
    int BackpackItemCount() const;
    /// Empty slots of both rows, less those that are reserved.
    int FreeSlotCount() const;
    bool HasFreeSlot() const { return FreeSlotCount() > 0; }

    /// Each gives the lowest such index, or None.
    int FirstFreeQuickIndex() const;
    int FirstFreeBackpackIndex() const;
    int FirstOccupiedQuickIndex() const;
    int FirstOccupiedBackpackIndex() const;
    int FindQuickPetIndex(std::string_view petUid) const;
    int FindBackpackPetIndex(std::string_view petUid) const;
    bool ContainsPet(std::string_view petUid) const;

    /// Both give the quick slot that took the item, InBackpack, or None when there is no room. A size below the
    /// smallest is rolled anew. A pet that is already here stays where it is.
    int TryAdd(const EggDefinition* egg, PetArea area, float sizeMultiplier);
    int TryAddPet(std::string_view petUid);
    bool RemovePet(std::string_view petUid);
    /// The quick row closes up and takes in one item from the backpack.
    void RemoveQuickAt(int index);
    /// A pet that it brings into the selected slot during a theft ends the selection.
    bool SwapSelectedOrLastWithBackpack(int backpackIndex);

    /// Ignored for an empty slot, and for a pet while the hands are full with a stolen egg.
    void SelectQuickSlot(int index);
    void Deselect() { SelectQuickSlot(None); }

    /// Keeps one slot free of everything else until the holder releases it or is destroyed. False when none is free.
    bool TryReserveSlot(const Component& holder);
    void ReleaseSlot(const Component& holder);

    /// Makes the pet slots hold exactly these pets: the collection's, but for those in the pen.
    void SynchronizePets(std::span<const std::string> unplacedPetUids);

    /// These two neither save nor notify. The selection follows its item, and ends if its slot has been emptied.
    void CompactQuickSlots();
    /// One item. False when there is none, or no room for it.
    bool PullBackpackIntoQuickSlot();

    /// Raises no event. Unless the saved selection names a filled slot, the first filled one is selected.
    void Load();
    void Save() const;
    void SaveAndNotify();

private:
    void Wake() override;
    void Begin() override;

    int Store(Entry item);
    bool CanHold(int quickIndex) const;
    void SynchronizePetSelection() const;
    void AnnounceSelection();

    std::vector<Entry> quickEntries;
    std::vector<Entry> backpackEntries;
    int selectedIndex = None;
    std::vector<Ref<const Component>> reservations;
};
