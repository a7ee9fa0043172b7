#pragma once

#include "heist/eggs/egg_size_system.hpp"
#include "services/shared/pet_area.hpp"

struct EggDefinition;

/// One egg on its way from a camp to a pen, the player's or a rival's.
struct CarriedEgg {
    const EggDefinition* kind = nullptr;
    PetArea area = PetArea::Forest;
    float sizeMultiplier = EggSizeSystem::MinimumSize;
};
