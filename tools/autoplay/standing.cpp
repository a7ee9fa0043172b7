/*
 * Takes a snapshot of cash, speed and income from the live managers; the rebirth multiplier is
 * applied here to the PlayerBase's income, not to that of the equipped pets.
 */
#include "tools/autoplay/standing.hpp"

#include "engine/core/scene.hpp"
#include "heist/pets/pet_collection.hpp"
#include "mubbles/base/player_base.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "player/speed/speed_manager.hpp"

Standing Standing::Now()
{
    const SpeedManager& speed = *SpeedManager::Instance();
    return {CashManager::CashOrZero(), speed.SpeedPoints(), speed.ActualSpeed(),
            PetCollection::Instance()->EquippedIncomePerSecond(),
            RebirthManager::Instance()->ApplyMultiplier(Scene::Find<PlayerBase>()->TotalIncomePerSecond())};
}
