#pragma once

#include "engine/core/math.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "heist/pets/pet_definition.hpp"

/// One pet that the player owns.
struct PetRecord {
    /// 32 hexadecimal digits.
    std::string Uid;
    /// Never null in the collection.
    const PetDefinition* Definition = nullptr;
    /// Where its egg was stolen.
    PetArea Area = PetArea::Forest;
    float SizeMultiplier = EggSizeSystem::MinimumSize;
    /// In the pen and earning; otherwise it is in a slot of the egg inventory.
    bool Equipped = false;
    /// Where it was last put, relative to the pen's pet root.
    Vec3 LocalPosition{};

    /// What it earns in the pen, with its size and the permanent boost.
    double IncomePerSecond() const;
};
