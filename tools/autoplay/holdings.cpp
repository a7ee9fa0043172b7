/*
 * Takes a snapshot from the game's managers, in the order of the struct's fields; the base's
 * income is passed through the rebirth multiplier, the pets' income is taken as it comes.
 */
#include "tools/autoplay/holdings.hpp"

#include "engine/core/scene.hpp"
#include "heist/pets/pet_collection.hpp"
#include "mubbles/base/player_base.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "player/speed/speed_manager.hpp"

Holdings Holdings::Now()
{
    const SpeedManager& speed = *SpeedManager::Instance();
    return {CashManager::CashOrZero(), speed.SpeedPoints(), speed.ActualSpeed(),
            PetCollection::Instance()->EquippedIncomePerSecond(),
            RebirthManager::Instance()->ApplyMultiplier(Scene::Find<PlayerBase>()->TotalIncomePerSecond())};
}
