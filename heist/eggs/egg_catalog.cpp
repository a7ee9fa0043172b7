/*
 * Loads the egg kinds and the zones' pools from data, and turns saved ids back into kinds. A zone
 * pool only points at eggs owned by the loaded EggCatalog asset, so that asset must be obtainable
 * before a pool is read. Resolve asks the catalog first and then searches the guards' pools.
 */
#include "heist/eggs/egg_catalog.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/scene.hpp"
#include "heist/camps/egg_guard.hpp"

EggCatalog EggCatalog::Read(const Data& data)
{
    EggCatalog catalog;
    for (const Data& item : data["eggs"].Items()) {
        EggDefinition egg = EggDefinition::Read(item);
        // GetById returns the first match, so a second egg with the same id could never be found.
        if (egg.id.empty() || catalog.GetById(egg.id))
            item.Fail("needs an id of its own");
        catalog.eggs.push_back(std::move(egg));
    }
    return catalog;
}

// The result points into the eggs vector, so adding to that vector afterwards can leave it
// dangling.
const EggDefinition* EggCatalog::GetById(std::string_view id) const
{
    const auto found = std::ranges::find(eggs, id, &EggDefinition::id);
    return id.empty() || found == eggs.end() ? nullptr : &*found;
}

EggBalanceCatalog::ZoneEggPool EggBalanceCatalog::ZoneEggPool::Read(const Data& data)
{
    const EggCatalog& catalog = Assets::Require<EggCatalog>(EggCatalog::AssetName);
    ZoneEggPool pool;
    pool.area = data["area"].AsEnum<PetArea>(PetAreaNames);
    for (const Data& id : data["eggs"].Items()) {
        pool.eggs.push_back(catalog.GetById(id.As<std::string>()));
        if (!pool.eggs.back())
            id.Fail("is not in the egg catalog");
    }
    return pool;
}

EggBalanceCatalog EggBalanceCatalog::Read(const Data& data)
{
    return {data.Get<std::vector<ZoneEggPool>>("zones")};
}

std::span<const EggDefinition* const> EggBalanceCatalog::GetEggs(PetArea area) const
{
    const auto pool = std::ranges::find(zones, area, &ZoneEggPool::area);
    return pool == zones.end() ? std::span<const EggDefinition* const>() : pool->eggs;
}

const EggDefinition* EggDefinitionResolver::Resolve(std::string_view id, const EggCatalog* catalog)
{
    if (id.empty())
        return nullptr;
    if (const EggDefinition* egg = catalog ? catalog->GetById(id) : nullptr)
        return egg;
    // Inactive guards are searched too, so a kind is found even while its guard is switched off.
    for (const EggGuard* guard : Scene::FindAll<EggGuard>(Inactive::Include)) {
        for (const EggDefinition* egg : guard->EggPool()) {
            if (egg && egg->id == id)
                return egg;
        }
    }
    return nullptr;
}
