/*
 * Holds the player's pets and keeps the egg inventory, the saved preferences and the listeners in
 * step with them. A change edits the record first, then gives or releases a slot, then saves, and
 * only then raises events, so listeners find the new state already stored. Waking reads the stored
 * pets back, and ticking pays for those in the pen. Without an inventory there is always room, and
 * the collection keeps the selection by itself.
 */
#include "heist/pets/pet_collection.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "player/economy/cash_manager.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

namespace {

/// Far more than slots and pen can hold; it only keeps a damaged count from stalling the start.
constexpr int MaxSavedPets = 1000;

std::string PetKey(int index, std::string_view field)
{
    // Index 3 and "_uid" give "pet_collection_3_uid".
    return fmt::format("{}{}{}", PetCollection::EntryPrefix, index, field);
}

std::optional<PetRecord> ReadPet(int index, const PetCatalog* catalog)
{
    std::string uid = Saved::String(PetKey(index, "_uid"));
    const PetDefinition* kind = PetDefinitionResolver::Resolve(Saved::String(PetKey(index, "_definition")), catalog);
    // Save blanks the uid of entries past the end of the list, so an empty one marks an entry that
    // is no longer in use.
    if (uid.empty() || !kind)
        return std::nullopt;
    return PetRecord{
        .Uid = std::move(uid),
        .Definition = kind,
        .Area = static_cast<PetArea>(Saved::IntInRange(PetKey(index, "_area"), 0, PetAreaCount - 1, 0)),
        .SizeMultiplier = EggSizeSystem::Clamp(Saved::Float(PetKey(index, "_size"))),
        .Equipped = Saved::Flag(PetKey(index, "_equipped")),
        .LocalPosition = {Saved::Float(PetKey(index, "_x")), Saved::Float(PetKey(index, "_y")),
                          Saved::Float(PetKey(index, "_z"))},
    };
}

void WritePet(int index, const PetRecord& pet)
{
    auto& prefs = TovaskSDK::Prefs();
    Saved::SetString(PetKey(index, "_uid"), pet.Uid, true);
    Saved::SetString(PetKey(index, "_definition"), pet.Definition->id, true);
    prefs.SetInt(PetKey(index, "_area"), static_cast<int>(pet.Area), true);
    prefs.SetFloat(PetKey(index, "_size"), pet.SizeMultiplier, true);
    prefs.SetInt(PetKey(index, "_equipped"), pet.Equipped ? 1 : 0, true);
    prefs.SetFloat(PetKey(index, "_x"), pet.LocalPosition.x, true);
    prefs.SetFloat(PetKey(index, "_y"), pet.LocalPosition.y, true);
    prefs.SetFloat(PetKey(index, "_z"), pet.LocalPosition.z, true);
}

bool HasRoomForPet()
{
    const EggInventory* inventory = EggInventory::Instance();
    return !inventory || inventory->HasFreeSlot();
}

void SelectSlot(int index)
{
    // The inventory is used unchecked, so an index of zero or more may be passed only while there
    // is one.
    if (index >= 0)
        EggInventory::Instance()->SelectQuickSlot(index);
}

} // namespace

PetCollection& PetCollection::EnsureInstance()
{
    PetCollection* existing = Instance() ? Instance() : Scene::Find<PetCollection>(Inactive::Include);
    return existing ? *existing : Object::Create("PetCollection").Add<PetCollection>();
}

const PetRecord* PetCollection::Find(std::string_view uid) const
{
    // ReadPet turns away entries without a uid, so an empty selection finds no loaded pet.
    const auto match = std::ranges::find(pets, uid, &PetRecord::Uid);
    return match != pets.end() ? &*match : nullptr;
}

int PetCollection::EquippedCount() const
{
    return static_cast<int>(std::ranges::count_if(pets, &PetRecord::Equipped));
}

double PetCollection::EquippedIncomePerSecond() const
{
    double total = 0;
    for (const PetRecord& pet : pets) {
        if (pet.Equipped)
            total += pet.IncomePerSecond();
    }
    return total;
}

int PetCollection::DiscoveredPetCount() const
{
    // Kinds that only an egg can drop are left out, even when discovered, and ids that the catalog
    // repeats count once.
    return static_cast<int>(
        std::ranges::count_if(listedKinds, [this](const PetDefinition* kind) { return HasDiscovered(kind); }));
}

bool PetCollection::HasDiscovered(const PetDefinition* definition) const
{
    return definition && indexProgress.Contains(definition->id);
}

const PetRecord* PetCollection::Add(const PetDefinition* definition, PetArea area, float sizeMultiplier, bool select)
{
    if (!definition || !HasRoomForPet())
        return nullptr;
    // A copy outside `pets`, because listeners called below may add or remove pets. Its uid and
    // the event's argument stay good whatever they do.
    const PetRecord pet{.Uid = NewGuid(),
                        .Definition = definition,
                        .Area = area,
                        .SizeMultiplier = EggSizeSystem::Clamp(sizeMultiplier)};
    // The record must be listed before it can be selected, as Select treats an unlisted uid as no
    // selection.
    pets.push_back(pet);
    const int slot = GiveSlot(pet.Uid, select);
    const bool discovered = indexProgress.Discover(definition->id);
    // The uid is new, so this is true only if giving the slot has already selected the pet, as
    // GiveSlot does without an inventory.
    SaveAndNotify(selectedUid == pet.Uid);
    if (discovered)
        IndexChanged.RaiseGuarded();
    if (select)
        SelectSlot(slot);
    PetAdded.Raise(pet, slot);
    // Looked up again, as the list may have changed meanwhile. Null if a listener has removed the
    // pet.
    return Find(pet.Uid);
}

const PetRecord* PetCollection::Add(const PetDefinition* definition, PetArea area, bool select)
{
    return Add(definition, area, EggSizeSystem::MinimumSize, select);
}

bool PetCollection::Remove(std::string uid)
{
    // The record goes first, since ReleaseSlot saves whatever is left in the list.
    if (std::erase_if(pets, [&](const PetRecord& pet) { return pet.Uid == uid; }) == 0)
        return false;
    ReleaseSlot(uid);
    return true;
}

bool PetCollection::Select(std::string uid)
{
    const PetRecord* pet = Find(uid);
    if (pet && pet->Equipped)
        return false;
    // Selecting the same pet again succeeds without saving or raising an event.
    if (selectedUid == uid)
        return true;
    selectedUid = pet ? std::move(uid) : std::string();
    // No record has changed, so this key alone is written.
    Saved::SetString(SelectedKey, selectedUid, true);
    AnnounceSelection();
    return true;
}

bool PetCollection::Equip(std::string uid, Vec3 localPosition)
{
    PetRecord* pet = Edit(uid);
    if (!pet || pet->Equipped)
        return false;
    // Both fields are set before ReleaseSlot, which saves them. `pet` must not be used after that
    // call, since a listener may add or remove pets.
    pet->LocalPosition = localPosition;
    pet->Equipped = true;
    ReleaseSlot(uid);
    return true;
}

bool PetCollection::Unequip(std::string uid, bool select)
{
    PetRecord* pet = Edit(uid);
    // Room is checked before anything changes; otherwise a pet could leave the pen and find no
    // slot.
    if (!pet || !pet->Equipped || !HasRoomForPet())
        return false;
    // Cleared before the slot is given, because Select refuses a pet that is still in the pen.
    pet->Equipped = false;
    const int slot = GiveSlot(uid, select);
    SaveAndNotify(selectedUid == uid);
    if (select)
        SelectSlot(slot);
    return true;
}

void PetCollection::EquipBest(int capacity, const std::function<Vec3(int)>& placementProvider)
{
    // These point into `pets`, so nothing may be added or removed while the ranking is in use.
    std::vector<PetRecord*> ranking;
    for (PetRecord& pet : pets)
        ranking.push_back(&pet);
    std::ranges::sort(ranking, {}, [](const PetRecord* pet) {
        // Negated to put the highest income first, with the uid settling ties so that the order is
        // repeatable. Incomes 5, 9 and 5 for uids "b", "c" and "a" rank as "c", "a", "b"; with a
        // capacity of 2, "b" stays out.
        return std::pair(-pet->IncomePerSecond(), std::string_view(pet->Uid));
    });
    for (int rank = 0; rank < std::ssize(ranking); ++rank) {
        PetRecord& pet = *ranking[rank];
        // A capacity of zero or less takes every pet out.
        pet.Equipped = rank < capacity;
        if (!pet.Equipped)
            continue;
        pet.LocalPosition = placementProvider ? placementProvider(rank) : Vec3();
        // A pet in the pen can't be in the hands too.
        if (pet.Uid == selectedUid)
            selectedUid.clear();
    }
    // One pass over all pets replaces a slot change for each, and the save and events follow once.
    SynchronizeInventory();
    SaveAndNotify(true);
}

void PetCollection::Wake()
{
    if (!ClaimInstance())
        return;
    Owner().MakePersistent();
    if (!catalog)
        catalog = Assets::Load<PetCatalog>(PetCatalog::AssetName);
    if (catalog)
        listedKinds = catalog->DistinctKinds();
    // Last, since reading a pet resolves its kind through the catalog chosen above.
    Load();
}

void PetCollection::Tick()
{
    // A loop, so that a long frame loses no payment: 2.5 seconds pay twice and leave 0.5 on the
    // timer. The income is worked out anew each time, as a listener may have changed the pen.
    // Seconds that pass without a wallet are used up unpaid.
    for (incomeTimer += Time::Delta(); incomeTimer >= 1;) {
        incomeTimer -= 1;
        const double amount = EquippedIncomePerSecond();
        if (CashManager* wallet = CashManager::Instance(); wallet && amount > 0) {
            wallet->Add(amount);
            IncomeTick.Raise();
        }
    }
}

PetRecord* PetCollection::Edit(std::string_view uid)
{
    // Casting const away is allowed, as this method isn't const and so neither are the records.
    return const_cast<PetRecord*>(Find(uid));
}

int PetCollection::GiveSlot(const std::string& uid, bool select)
{
    if (EggInventory* inventory = EggInventory::Instance())
        return inventory->TryAddPet(uid);
    if (select)
        selectedUid = uid;
    return EggInventory::None;
}

void PetCollection::ReleaseSlot(const std::string& uid)
{
    const bool wasSelected = selectedUid == uid;
    // `uid` must not refer to `selectedUid` itself, which is emptied before `uid` is used again.
    // Callers pass their own copy.
    if (wasSelected)
        selectedUid.clear();
    if (EggInventory* inventory = EggInventory::Instance())
        inventory->RemovePet(uid);
    SaveAndNotify(wasSelected);
}

void PetCollection::SynchronizeInventory() const
{
    std::vector<std::string> unplaced;
    for (const PetRecord& pet : pets) {
        if (!pet.Equipped)
            unplaced.push_back(pet.Uid);
    }
    if (EggInventory* inventory = EggInventory::Instance())
        inventory->SynchronizePets(unplaced);
}

void PetCollection::AnnounceSelection() const
{
    // A copy, as one listener may add or remove a pet before the next is called.
    const PetRecord* selected = SelectedPet();
    const PetRecord copy = selected ? *selected : PetRecord();
    SelectionChanged.Raise(selected ? &copy : nullptr);
}

void PetCollection::Load()
{
    const int count = Saved::Count(CountKey, MaxSavedPets);
    for (int i = 0; i < count; ++i) {
        // A uid that is already listed is skipped, so loading twice adds no doubles.
        if (std::optional<PetRecord> pet = ReadPet(i, catalog); pet && !Find(pet->Uid)) {
            // Owned pets count as discovered even if the index had no mark for them. No event is
            // raised for it.
            indexProgress.Discover(pet->Definition->id);
            pets.push_back(std::move(*pet));
        }
    }
    // A stored selection is dropped if its pet wasn't loaded or is in the pen.
    if (const PetRecord* held = Find(Saved::String(SelectedKey)); held && !held->Equipped)
        selectedUid = held->Uid;
    SynchronizeInventory();
}

void PetCollection::Save() const
{
    const int count = static_cast<int>(pets.size());
    // Read before the new count overwrites it. Going from 5 pets to 3 blanks the uids of entries 3
    // and 4, so that ReadPet would reject them.
    const int storedCount = Saved::Count(CountKey, MaxSavedPets);
    for (int stale = count; stale < storedCount; ++stale)
        Saved::SetString(PetKey(stale, "_uid"), "", true);
    TovaskSDK::Prefs().SetInt(CountKey, count, true);
    Saved::SetString(SelectedKey, selectedUid, true);
    for (int i = 0; i < count; ++i)
        WritePet(i, pets[i]);
}

void PetCollection::SaveAndNotify(bool selectionChanged)
{
    // Saving comes first, and `Changed` comes before the news about the selection.
    Save();
    Changed.Raise();
    if (selectionChanged)
        AnnounceSelection();
}

PetIndexProgress PetCollection::StoredIndexProgress()
{
    // The writer can store nothing but 1, so a discovery can't be undone through it.
    return {Saved::Flag, [](const std::string& key) { TovaskSDK::Prefs().SetInt(key, 1, true); }};
}
