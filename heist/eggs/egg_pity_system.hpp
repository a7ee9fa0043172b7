#pragma once

#include "services/shared/pet_area.hpp"

struct EggDefinition;
struct PetDefinition;

/// The roll for the pet in an egg. Each zone counts, in the save, how many pets in a row were below Rare, Legendary and
/// Mythic. As a count nears the egg's threshold that rarity weighs more (soft pity), and at it nothing less can drop
/// (hard pity).
namespace EggPitySystem {

inline constexpr std::string_view KeyPrefix = "egg_pity_";

/// Null, and no counter moves, when the egg can drop nothing.
const PetDefinition* Roll(const EggDefinition& egg, PetArea area);

/// 0 up to 60% of the threshold, then evenly up to 1 at one miss short of it.
float GetSoftPityProgress(int misses, int threshold);

} // namespace EggPitySystem
