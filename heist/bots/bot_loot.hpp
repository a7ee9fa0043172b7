#pragma once

#include "services/shared/pet_area.hpp"

struct EggBalanceCatalog;
struct EggDefinition;
struct PetDefinition;

/// The rivals' luck: plain weights, so that the player's pity counters are neither read nor moved.
namespace BotLoot {

const EggBalanceCatalog* BalanceCatalog();
/// Any kind of the zone's pool that has a model. Null when a few tries find none.
const EggDefinition* RollEgg(PetArea area);
/// When no drop has any weight, the first pet. Null for a kind without pets.
const PetDefinition* RollPet(const EggDefinition* egg);

} // namespace BotLoot
