/*
 * Draws an egg kind from a zone's pool, and a pet from the drops of a given kind. The two draws
 * share no state and can be called apart.
 */
#include "heist/bots/bot_loot.hpp"

#include "engine/core/assets.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "services/shared/weighted_pick.hpp"

namespace BotLoot {

const EggBalanceCatalog* BalanceCatalog()
{
    return Assets::Load<EggBalanceCatalog>(EggBalanceCatalog::AssetName);
}

const EggDefinition* RollEgg(PetArea area)
{
    constexpr int Tries = 8;
    const EggBalanceCatalog* catalog = BalanceCatalog();
    if (!catalog)
        return nullptr;
    const auto pool = catalog->GetEggs(area);
    for (int i = 0; i < Tries && !pool.empty(); ++i) {
        // An empty entry or a kind without a model uses up one of the tries, so null does not
        // prove that the pool has no usable kind.
        if (const EggDefinition* egg = PickAny(pool); egg && egg->worldModel)
            return egg;
    }
    return nullptr;
}

const PetDefinition* RollPet(const EggDefinition* egg)
{
    using PetDrop = EggDefinition::PetDrop;
    if (!egg)
        return nullptr;
    // A drop without a pet counts as weight 0, so its own weight takes no share of the draw.
    if (const PetDrop* won =
            PickWeighted(egg->petDrops, [](const PetDrop& drop) { return drop.pet ? drop.weight : 0; }))
        return won->pet;
    const auto first = std::ranges::find_if(egg->petDrops, [](const PetDrop& drop) { return drop.pet != nullptr; });
    return first == egg->petDrops.end() ? nullptr : first->pet;
}

} // namespace BotLoot
