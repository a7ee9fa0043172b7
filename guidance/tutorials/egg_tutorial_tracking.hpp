#pragma once

#include "engine/core/ref.hpp"
#include "heist/eggs/egg_inventory.hpp"

class EggPen;
class PlacedEgg;

/// Which egg and which pet are the tutorial's. Neither the inventory nor the pen knows of the tutorial, so it keeps a
/// description and finds them again by matching, settling for a substitute when the very one is gone.
class EggTutorialTracking {
public:
    /// What is saved of the egg.
    struct EggDescription {
        std::string id{};
        PetArea area = PetArea::Forest;
        float size = EggSizeSystem::MinimumSize;
        /// Where it was last seen.
        int quickSlot = EggInventory::None;
        /// Unix seconds; 0 until it is planted.
        std::int64_t readyAt = 0;
    };

    struct PetDescription {
        std::string uid{};
        int quickSlot = EggInventory::None;
    };

    EggDescription trackedEgg;
    PetDescription trackedPet;
    /// Not saved: it is found again by its description.
    Ref<PlacedEgg> trackedPlacedEgg;
    Ref<EggPen> eggPen;

    // Given null, these three do nothing.
    void CaptureEgg(const EggDefinition* kind, PetArea area, float size, int slot);
    void CapturePlacedEgg(PlacedEgg* egg);
    /// A slot below 0 is looked up.
    void CapturePet(const PetRecord* pet, int slot = EggInventory::None);
    /// These two take what is in a quick slot, and are false when it holds no such thing.
    bool CaptureEggIn(int slot);
    bool CapturePetIn(int slot);
    void ClearTrackedEgg();
    void ClearTrackedPet() { trackedPet = {}; }

    /// The quick slot of the tutorial's egg, else with `allowAny` of any egg, else EggInventory::None. The backpack
    /// does not count.
    int FindInventoryEgg(bool allowAny = true) const;
    /// The tutorial's egg, else one of its kind, else with `allowAny` the one that is ready first. Never one that is
    /// opening.
    PlacedEgg* FindPlacedEgg(bool allowAny = true, bool readyOnly = false) const;
    /// Also captures what it finds.
    PlacedEgg* FindReadyEgg();
    /// With `allowAny`, the newest pet in the inventory stands in for one that is gone.
    const PetRecord* FindTrackedPet(bool allowAny) const;
    bool IsTrackedEgg(const PlacedEgg& egg) const;

    /// Takes the pet out of the player's hands, so that they learn to pick it from the quick slots.
    void DeselectTrackedPet() const;

private:
    bool Describes(const EggDefinition* kind, PetArea area, float size) const;
    bool MatchesTrackedEgg(const EggInventory::Entry& entry) const;
    bool MatchesTrackedEgg(const PlacedEgg& egg) const;
};
