/*
 * Draws the pet that an egg gives, with weights and a lowest allowed rarity that depend on three
 * stored miss counters. Roll reads the counters once, works out both from that snapshot, and
 * writes new counts only after a successful draw. Thresholds come from the egg but counters belong
 * to the zone, so different eggs opened in one zone share them.
 */
#include "heist/eggs/egg_pity_system.hpp"

#include "engine/core/math.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/pets/pet_definition.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"
#include "services/shared/weighted_pick.hpp"

#include <fmt/format.h>

namespace EggPitySystem {
namespace {

std::string GetKey(PetArea area, std::string_view counter)
{
    return fmt::format("{}{}_{}", KeyPrefix, static_cast<int>(area), counter);
}

int GetMisses(const std::string& key)
{
    return std::max(Saved::Int(key), 0);
}

void SetMisses(const std::string& key, int misses)
{
    TovaskSDK::Prefs().SetInt(key, misses, true);
}

/// One of a zone's three counters, as it stands for one egg.
struct Level {
    PetRarity rarity;
    std::string key;
    int threshold;
    /// What full soft pity adds to the weight factor of this rarity and of all above it.
    float boost;
    // Initialized from key, which must therefore stay declared above it.
    int misses = GetMisses(key);

    // With a threshold of 10, nine misses make the tenth egg due. A threshold of 0 turns this off.
    bool IsDue() const { return threshold > 0 && misses >= threshold - 1; }
};

/// From the lowest rarity up.
using Levels = std::array<Level, 3>;

Levels ReadLevels(const EggDefinition& egg, PetArea area)
{
    return {Level{PetRarity::Rare, GetKey(area, "rare"), egg.rarePityAfter, 2},
            Level{PetRarity::Legendary, GetKey(area, "legendary"), egg.legendaryPityAfter, 3},
            Level{PetRarity::Mythic, GetKey(area, "mythic"), egg.mythicPityAfter, 5}};
}

PetRarity GetForcedMinimum(const Levels& levels)
{
    PetRarity minimum = PetRarity::Common;
    // Levels rise in rarity, so the last one that is due wins.
    for (const Level& level : levels) {
        if (level.IsDue())
            minimum = level.rarity;
    }
    return minimum;
}

bool IsEligible(const EggDefinition::PetDrop& drop, PetRarity minimum)
{
    // GetAdjustedWeight uses drop.pet unchecked, so this test has to come before it.
    return drop.pet && drop.pet->rarity >= minimum && drop.weight > 0;
}

/// A drop without weight is left out, or a due pity could ask for it and the egg would never open.
PetRarity GetHighestAvailableRarity(const EggDefinition& egg)
{
    PetRarity highest = PetRarity::Common;
    for (const EggDefinition::PetDrop& drop : egg.petDrops) {
        if (IsEligible(drop, highest))
            highest = drop.pet->rarity;
    }
    return highest;
}

float GetAdjustedWeight(const EggDefinition::PetDrop& drop, const Levels& levels)
{
    float factor = 1;
    for (const Level& level : levels) {
        // Boosts add up: with all three at full progress a Mythic weighs 1 + 2 + 3 + 5 = 11 times
        // its base, a Legendary 6 times, a Rare 3 times.
        if (drop.pet->rarity >= level.rarity)
            factor += level.boost * GetSoftPityProgress(level.misses, level.threshold);
    }
    return drop.weight * factor;
}

} // namespace

const PetDefinition* Roll(const EggDefinition& egg, PetArea area)
{
    const Levels levels = ReadLevels(egg, area);
    // Capped by what the egg can give: a due Mythic in an egg that stops at Legendary forces a
    // Legendary.
    const PetRarity minimum = std::min(GetForcedMinimum(levels), GetHighestAvailableRarity(egg));
    const EggDefinition::PetDrop* picked = PickWeighted(egg.petDrops, [&](const EggDefinition::PetDrop& drop) {
        return IsEligible(drop, minimum) ? GetAdjustedWeight(drop, levels) : 0;
    });
    if (!picked)
        return nullptr;

    // A Legendary resets the Rare and Legendary counters and adds one miss to Mythic. Adding 1.0
    // keeps the sum out of int, where the largest count would overflow.
    for (const Level& level : levels)
        SetMisses(level.key, picked->pet->rarity >= level.rarity ? 0 : ToInt(level.misses + 1.0));
    return picked->pet;
}

float GetSoftPityProgress(int misses, int threshold)
{
    if (threshold <= 1)
        return 0;
    // For a threshold of 9 the rise starts at 6 (5.4 rounded up) and ends at 8, so 7 misses give
    // 0.5.
    const int start = std::max(1, CeilToInt(static_cast<float>(threshold) * 0.6f));
    return InverseLerp(static_cast<float>(start), static_cast<float>(threshold - 1), static_cast<float>(misses));
}

} // namespace EggPitySystem
