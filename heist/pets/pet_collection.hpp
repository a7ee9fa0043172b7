#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"
#include "heist/pets/pet_index_progress.hpp"
#include "heist/pets/pet_record.hpp"

#include <span>

struct PetCatalog;

/// Owns and saves every pet of the player, and pays what those in the pen earn. A pet is either in the pen or in one
/// slot of the egg inventory, and only the collection moves it between the two.
///
/// A pointer to a record is good until a pet is next added or removed: keep the uid.
class PetCollection : public Component, public SingleInstance<PetCollection> {
public:
    using PetRecord = ::PetRecord;

    /// After the egg inventory, before the pen.
    static constexpr int ExecutionOrder = -80;

    static constexpr std::string_view CountKey = "pet_collection_count";
    static constexpr std::string_view EntryPrefix = "pet_collection_";
    static constexpr std::string_view SelectedKey = "pet_collection_selected";

    /// The shipped one when null.
    const PetCatalog* catalog = nullptr;

    /// A pet was added, removed, placed or taken out, and that is saved.
    Event<> Changed;
    /// With the pet in the hands, or null.
    Event<const PetRecord*> SelectionChanged;
    /// With the quick slot that took it, EggInventory::InBackpack, or EggInventory::None without an inventory.
    Event<const PetRecord&, int> PetAdded;
    /// One second's income has been paid.
    Event<> IncomeTick;
    /// A kind was obtained for the first time. A listener that throws is logged, and the others still hear it.
    Event<> IndexChanged;

    /// The live one, else any in the scene, else a new one.
    static PetCollection& EnsureInstance();

    /// Oldest first.
    std::span<const PetRecord> Pets() const { return pets; }
    const PetRecord* Find(std::string_view uid) const;
    /// The pet in the hands, which is never one in the pen. Empty and null for none.
    const std::string& SelectedUid() const { return selectedUid; }
    const PetRecord* SelectedPet() const { return Find(selectedUid); }
    int EquippedCount() const;
    double EquippedIncomePerSecond() const;
    /// Of the catalog's kinds.
    int DiscoveredPetCount() const;
    bool HasDiscovered(const PetDefinition* definition) const;

    /// Null, and nothing changes, without a kind or a free slot. Only a pet that gets a quick slot can be selected.
    const PetRecord* Add(const PetDefinition* definition, PetArea area, float sizeMultiplier, bool select);
    const PetRecord* Add(const PetDefinition* definition, PetArea area, bool select);
    /// The uids of these four are taken by value, as the caller's may belong to a record or a slot that goes.
    bool Remove(std::string uid);
    /// An unknown uid deselects; one in the pen is refused. The inventory calls this: select a slot there instead.
    bool Select(std::string uid);
    bool Equip(std::string uid, Vec3 localPosition);
    /// Refused while the inventory is full.
    bool Unequip(std::string uid, bool select);
    /// Puts the best earners in the pen, the i-th best at `placementProvider(i)`, and takes all others out.
    void EquipBest(int capacity, const std::function<Vec3(int)>& placementProvider);

    /// Adds the stored pets to those it has; waking does this.
    void Load();
    /// Every change does this.
    void Save() const;

private:
    void Wake() override;
    void Tick() override;

    static PetIndexProgress StoredIndexProgress();

    PetRecord* Edit(std::string_view uid);
    /// Returns the slot, of which one must be free. Without an inventory to do it, this also selects.
    int GiveSlot(const std::string& uid, bool select);
    /// The end of removing or placing a pet: it leaves the hands and its slot, and all is saved.
    void ReleaseSlot(const std::string& uid);
    void SynchronizeInventory() const;
    void AnnounceSelection() const;
    void SaveAndNotify(bool selectionChanged);

    std::vector<PetRecord> pets;
    std::string selectedUid;
    /// Seconds of game time toward the next payment.
    float incomeTimer = 0;
    PetIndexProgress indexProgress = StoredIndexProgress();
    std::vector<const PetDefinition*> listedKinds;
};
