#pragma once

#include "engine/ui/sprite.hpp"
#include "services/shared/egg_tier.hpp"
#include "services/shared/pet_area.hpp"

#include <string>
#include <vector>

class Data;
class Model;
struct PetDefinition;

/// A kind of egg. Kinds live in the catalog for the whole run, so plain pointers to them are safe.
struct EggDefinition {
    struct PetDrop {
        const PetDefinition* pet = nullptr;
        /// Relative to the kind's other drops; 0 never drops.
        float weight = 1;

        static PetDrop Read(const Data& data);
    };

    /// What saves know it by.
    std::string id = "white_egg";
    std::string displayNameEn = "White Egg";
    /// Blank to take it from the translation table.
    std::string displayNameRu = "Белое яйцо";
    PetArea area = PetArea::Forest;
    EggTier tier = EggTier::Common;
    /// At the smallest size, before the permanent halving.
    float hatchDurationSeconds = 15;
    /// Of this many eggs opened in a row from one zone, at least one gives that rarity or better. 0 promises nothing.
    int rarePityAfter = 10;
    int legendaryPityAfter = 30;
    int mythicPityAfter = 90;
    Sprite icon{};
    const Model* worldModel = nullptr;
    /// The model's scale for an egg of size 1.
    float visualScale = 1;
    std::vector<PetDrop> petDrops{};

    static EggDefinition Read(const Data& data);

    std::string DisplayName() const;
    /// Moves the pity counters of the zone that the egg was stolen in. Null when the kind can drop nothing.
    const PetDefinition* RollPet(PetArea sourceArea) const;
    const PetDefinition* RollPet() const { return RollPet(area); }
};

/// The kind's display name, or "Egg" for null.
std::string DisplayNameOf(const EggDefinition* egg);
