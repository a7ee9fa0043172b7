/*
 * Reads the catalog of creature kinds and finds or draws them by name or rarity. Lookups by rarity
 * share a cache of pointers into allMubbles, built on first use and kept until InvalidateCache;
 * growing the vector can move its elements and leave those pointers dangling.
 */
#include "mubbles/catalog/mubble_database.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "services/shared/weighted_pick.hpp"

MubbleDatabase MubbleDatabase::Read(const Data& data)
{
    MubbleDatabase database;
    for (const Data& item : data["allMubbles"].Items()) {
        MubbleData kind = MubbleData::Read(item);
        // GetByName sees only the kinds read so far, so of two equal names the second is reported.
        // It returns null for an empty name, hence the separate test.
        if (kind.mubbleName.empty() || database.GetByName(kind.mubbleName))
            item["mubbleName"].Fail("every kind needs a name of its own");
        database.allMubbles.push_back(std::move(kind));
    }
    return database;
}

const MubbleData& MubbleDatabase::Named(const Data& field)
{
    const MubbleData* kind = Assets::Require<MubbleDatabase>(AssetName).GetByName(field.As<std::string>());
    if (!kind)
        field.Fail("names no Mubble");
    return *kind;
}

std::span<const MubbleData* const> MubbleDatabase::GetByRarity(MubbleRarity rarity) const
{
    // BuildRarityCache appends, so running it over a filled cache would list the kinds twice.
    if (rarityCache.empty())
        BuildRarityCache();
    const auto found = rarityCache.find(rarity);
    if (found == rarityCache.end())
        return {};
    return found->second;
}

const MubbleData* MubbleDatabase::GetByName(std::string_view mubbleName) const
{
    const auto found = std::ranges::find(allMubbles, mubbleName, &MubbleData::mubbleName);
    return mubbleName.empty() || found == allMubbles.end() ? nullptr : &*found;
}

const MubbleData* MubbleDatabase::GetRandomWeighted(MubbleRarity rarity) const
{
    const auto kinds = GetByRarity(rarity);
    if (kinds.empty()) {
        Log::Warning("[MubbleDatabase] Нет мабблов редкости {}", NameOf(rarity));
        return nullptr;
    }
    if (kinds.size() == 1)
        return kinds.front();

    // Wide, so that every weight is at least 1 whatever the prices.
    std::int64_t maxPrice = 0;
    // With prices of 100 and 400 the weights are 301 and 1; equal prices all weigh 1, which makes
    // the draw even.
    for (const MubbleData* kind : kinds)
        maxPrice = std::max<std::int64_t>(maxPrice, kind->price);
    return *PickWeighted(kinds, [maxPrice](const MubbleData* kind) { return maxPrice + 1 - kind->price; });
}

const MubbleData* MubbleDatabase::GetRandom(MubbleRarity rarity) const
{
    const auto kinds = GetByRarity(rarity);
    return kinds.empty() ? nullptr : PickAny(kinds);
}

void MubbleDatabase::BuildRarityCache() const
{
    for (const MubbleData& kind : allMubbles)
        rarityCache[kind.rarity].push_back(&kind);
}
