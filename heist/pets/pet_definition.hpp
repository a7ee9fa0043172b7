#pragma once

#include "engine/ui/sprite.hpp"
#include "services/shared/pet_area.hpp"

#include <string>

class Data;
class Model;

/// Rarer is higher.
enum class PetRarity { Common, Uncommon, Rare, Epic, Legendary, Mythic };

/// As content files spell them.
inline constexpr auto PetRarityNames =
    std::to_array<std::string_view>({"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic"});

/// A kind of pet. Kinds live in the catalog for the whole run, so plain pointers to them are safe.
struct PetDefinition {
    /// What saves know it by.
    std::string id = "pet";
    std::string displayNameEn = "Pet";
    /// Blank to take it from the translation table.
    std::string displayNameRu = "Питомец";
    /// Its section of the index.
    PetArea area = PetArea::Forest;
    PetRarity rarity = PetRarity::Common;
    Sprite icon{};
    /// Without one a capsule stands in.
    const Model* worldModel = nullptr;
    /// At the smallest size, before the permanent doubling.
    double incomePerSecond = 1;
    /// Metres a second, in a pen.
    float moveSpeed = 1.5f;
    /// The pet's size multiplies it.
    float visualScale = 1;

    static PetDefinition Read(const Data& data);

    std::string DisplayName() const;
};
