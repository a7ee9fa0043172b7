#pragma once

#include "engine/core/ref.hpp"
#include "mubbles/catalog/mubble_data.hpp"

#include <map>
#include <span>
#include <vector>

/// Every kind of creature.
class MubbleDatabase {
public:
    static constexpr std::string_view AssetName = "MubbleDatabase";

    std::vector<MubbleData> allMubbles;

    static MubbleDatabase Read(const Data& data);
    /// The kind of the game's catalog that a field of a content file names; the error says which field.
    static const MubbleData& Named(const Data& field);

    /// In catalog order.
    std::span<const MubbleData* const> GetByRarity(MubbleRarity rarity) const;
    bool HasMubblesOfRarity(MubbleRarity rarity) const { return !GetByRarity(rarity).empty(); }
    int GetCountByRarity(MubbleRarity rarity) const { return static_cast<int>(GetByRarity(rarity).size()); }
    /// The first of exactly that name; null for an empty or unknown one.
    const MubbleData* GetByName(std::string_view mubbleName) const;

    /// A kind weighs one more than it is cheaper than the dearest, which thus hardly ever comes up. Null, with a
    /// warning, for a rarity without kinds.
    const MubbleData* GetRandomWeighted(MubbleRarity rarity) const;
    /// Null for a rarity without kinds.
    const MubbleData* GetRandom(MubbleRarity rarity) const;

    /// Call it after changing `allMubbles`.
    void InvalidateCache() { rarityCache.clear(); }

private:
    void BuildRarityCache() const;

    mutable NotCopied<std::map<MubbleRarity, std::vector<const MubbleData*>>> rarityCache;
};
