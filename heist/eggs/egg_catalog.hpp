#pragma once

#include "heist/eggs/egg_definition.hpp"

#include <span>

/// Every kind of egg that a save may name.
struct EggCatalog {
    static constexpr std::string_view AssetName = "EggCatalog";

    std::vector<EggDefinition> eggs;

    static EggCatalog Read(const Data& data);

    /// Null for an empty or unknown id. Case matters.
    const EggDefinition* GetById(std::string_view id) const;
};

/// Which kinds each zone's camp offers.
struct EggBalanceCatalog {
    static constexpr std::string_view AssetName = "EggBalanceCatalog";

    struct ZoneEggPool {
        PetArea area = PetArea::Forest;
        std::vector<const EggDefinition*> eggs;

        static ZoneEggPool Read(const Data& data);
    };

    std::vector<ZoneEggPool> zones;

    static EggBalanceCatalog Read(const Data& data);

    /// Those of the zone's first pool, which may hold nulls; none when it has no pool.
    std::span<const EggDefinition* const> GetEggs(PetArea area) const;
};

namespace EggDefinitionResolver {

/// The kind that a saved id names: from the catalog, if one is given, else from any guard's pool, else null.
const EggDefinition* Resolve(std::string_view id, const EggCatalog* catalog);

} // namespace EggDefinitionResolver
