/*
 * Finds the best lost creature, by rarity first and income second, and lets it through only if it
 * also beats the best one in the base.
 */
#include "mubbles/waves/recovery_rule.hpp"

#include "mubbles/catalog/mubble_data.hpp"

#include <tuple>

namespace {

/// Any creature beats none.
bool Beats(const MubbleData& one, const MubbleData* other)
{
    // Strictly greater: among equals the first in the list stays, and a lost creature that merely
    // matches the best placed one brings no offer.
    return !other || std::tie(one.rarity, one.income) > std::tie(other->rarity, other->income);
}

const MubbleData* BestOf(std::span<const MubbleData* const> creatures)
{
    const MubbleData* best = nullptr;
    for (const MubbleData* creature : creatures) {
        if (creature && Beats(*creature, best))
            best = creature;
    }
    return best;
}

} // namespace

const MubbleData* ChooseMubbleToRecover(std::span<const MubbleData* const> lost,
                                        std::span<const MubbleData* const> placed)
{
    const MubbleData* best = BestOf(lost);
    if (!best || (placed.size() <= 2 && best->rarity < MubbleRarity::Rare))
        return nullptr;
    return Beats(*best, BestOf(placed)) ? best : nullptr;
}
