/*
 * Finds pet kinds by id. The catalog is searched in its own order, and the resolver goes on to the
 * drops of the egg guards in the scene, so an id that the catalog lacks can still name a kind.
 * Results are pointers to existing definitions, and null means that nothing matched.
 */
#include "heist/pets/pet_catalog.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/scene.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "services/text/blanks.hpp"

#include <set>

namespace {

const PetDefinition* FindAmongDrops(const EggGuard& guard, std::string_view id)
{
    for (const EggDefinition* egg : guard.EggPool()) {
        if (!egg)
            continue;
        for (const EggDefinition::PetDrop& drop : egg->petDrops) {
            if (drop.pet && drop.pet->id == id)
                return drop.pet;
        }
    }
    return nullptr;
}

} // namespace

PetCatalog PetCatalog::Read(const Data& data)
{
    return {data.Get<std::vector<PetDefinition>>("pets")};
}

const PetDefinition* PetCatalog::GetById(std::string_view id) const
{
    const auto match = std::ranges::find(pets, id, &PetDefinition::id);
    // The first of several kinds with one id wins. An empty id is refused even if a listed kind
    // has one.
    return id.empty() || match == pets.end() ? nullptr : &*match;
}

std::vector<const PetDefinition*> PetCatalog::DistinctKinds() const
{
    std::vector<const PetDefinition*> kinds;
    // The views refer to the ids inside `pets`, which stay put while this runs.
    std::set<std::string_view> ids;
    for (const PetDefinition& kind : pets) {
        // Ids "a", "b", "a" give the first "a" and "b": the second insertion of "a" fails.
        if (!IsBlank(kind.id) && ids.insert(kind.id).second)
            kinds.push_back(&kind);
    }
    return kinds;
}

const PetDefinition* PetDefinitionResolver::Resolve(std::string_view id, const PetCatalog* catalog)
{
    if (id.empty())
        return nullptr;
    if (!catalog)
        catalog = Assets::Load<PetCatalog>(PetCatalog::AssetName);
    if (const PetDefinition* listed = catalog ? catalog->GetById(id) : nullptr)
        return listed;
    for (const EggGuard* guard : Scene::FindAll<EggGuard>(Inactive::Include)) {
        if (const PetDefinition* dropped = FindAmongDrops(*guard, id))
            return dropped;
    }
    return nullptr;
}
