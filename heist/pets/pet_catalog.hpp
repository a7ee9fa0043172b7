#pragma once

#include "heist/pets/pet_definition.hpp"

#include <vector>

/// Every kind of pet that the index lists.
struct PetCatalog {
    static constexpr std::string_view AssetName = "PetCatalog";

    std::vector<PetDefinition> pets;

    static PetCatalog Read(const Data& data);

    /// Null for an empty or unknown id. Case matters.
    const PetDefinition* GetById(std::string_view id) const;
    /// In catalog order, without those whose id is blank or was taken by an earlier kind.
    std::vector<const PetDefinition*> DistinctKinds() const;
};

namespace PetDefinitionResolver {

/// The kind that a saved id names: from the catalog (the shipped one for null), else from what the eggs of any guard
/// can drop, else null.
const PetDefinition* Resolve(std::string_view id, const PetCatalog* catalog);

} // namespace PetDefinitionResolver
