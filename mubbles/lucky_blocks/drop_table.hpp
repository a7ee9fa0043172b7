#pragma once

#include <span>

class LuckyBlockManager;
struct MubbleData;

struct LuckyBlockDropItem {
    const MubbleData* mubble = nullptr;
    /// A weight to the draw, and a percentage to the pity: a creature above Common is due after 100 / this openings.
    float dropChance = 10;
    /// The row is locked until this many openings are complete.
    int minOpeningsBeforeDrop = 0;
};

/// The odds of a lucky block.
namespace DropTable {

using Rows = std::span<const LuckyBlockDropItem>;

/// The most overdue of the unlocked rows, or else a weighted draw among them. Null when no row can drop.
const MubbleData* Roll(Rows rows, const LuckyBlockManager& store);
/// Once per opening: the winner's pity starts over, and that of every other row above Common grows, locked or not.
void UpdatePityCounters(Rows rows, const MubbleData& winner, LuckyBlockManager& store);
/// Whether no row is commoner than this creature, and one is as common. Nothing above Cosmic counts as lowest.
bool IsLowestRarity(Rows rows, const MubbleData& creature);

} // namespace DropTable
