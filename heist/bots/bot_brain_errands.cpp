/*
 * Handles the errands that bring speed points, a trail or cash. A TryBegin method either enters
 * the walking state or returns false and leaves the state alone, so that the caller can choose
 * something else. On arrival EnterFor sets the length of the stay. Both shops share their walk and
 * their stay: the state to enter and the business to do at the end are passed in as arguments.
 */
#include "heist/bots/bot_brain.hpp"

#include "engine/core/time.hpp"
#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_pet_pen.hpp"
#include "heist/bots/bot_treadmill.hpp"
#include "heist/pets/pet_definition.hpp"
#include "player/trails/trail_manager.hpp"
#include "services/interaction/proximity_spot.hpp"
#include "services/shared/weighted_pick.hpp"

// Each errand is two states: the way there, and a stay of random length.

namespace {

/// Metres.
constexpr float TreadmillArriveDistance = 0.7f;
constexpr float StandArriveDistance = 1;
/// A pet sells for this many seconds of its kind's income, whatever its size.
constexpr double PriceInSeconds = 100;

float RandomStay(float shortest, float longest)
{
    // A longest stay below the shortest is raised to it: 12 and 5 give 12.
    return Random::Range(shortest, std::max(shortest, longest));
}

Vec3 RandomHeading()
{
    const Vec2 point = Random::InsideUnitCircle();
    const Vec3 heading = Normalized({point.x, 0, point.y});
    // Without this, a zero heading would put the stand point in the very middle of the shop.
    return heading == Vec3() ? WorldForward : heading;
}

/// Whether the player owns them is of no account.
std::vector<const TrailDefinition*> WearableTrails(int visualCount)
{
    std::vector<const TrailDefinition*> wearable;
    if (const TrailManager* manager = TrailManager::Instance()) {
        for (const TrailDefinition* trail : manager->Trails()) {
            // With 3 visuals the indices 0 to 2 pass; any other would name a visual that the body
            // doesn't have.
            if (trail && trail->VisualIndex() >= 0 && trail->VisualIndex() < visualCount)
                wearable.push_back(trail);
        }
    }
    return wearable;
}

} // namespace

bool BotBrain::TryBeginTreadmill()
{
    // Claimed before the walk, not on arrival. If the errand is cut short by a timeout or a catch,
    // ReleaseTargets gives it back.
    if (!treadmill || !treadmill->TryOccupy(this))
        return false;
    Enter(BotState::GoToTreadmill);
    return true;
}

void BotBrain::TickGoToTreadmill()
{
    if (!treadmill)
        return GiveUp();
    if (!WalkTo(treadmill->RunAnchor().Position(), TreadmillArriveDistance))
        return;
    agent->BeginRunInPlace(treadmill->RunAnchor());
    treadmillTickTimer = 0;
    EnterFor(BotState::RunTreadmill, RandomStay(treadmillMinSeconds, treadmillMaxSeconds));
}

void BotBrain::TickRunTreadmill()
{
    if (!treadmill || !IsWaiting()) {
        // Needed although GiveUp follows: with the treadmill gone, ReleaseTargets returns before
        // it would end the run.
        agent->EndRunInPlace();
        return GiveUp();
    }
    // The lower limit also guards the loop below, which would never end with an interval of 0.
    const float interval = std::max(0.1f, treadmill->TickInterval());
    treadmillTickTimer += Time::Delta();
    // A long frame can hold several ticks, and the rest is kept: 1.2 seconds at an interval of 0.5
    // make two ticks and leave 0.2.
    while (treadmillTickTimer >= interval) {
        treadmillTickTimer -= interval;
        const float gain = TrailTreadmillMultiplier() * static_cast<float>(treadmill->SpeedPerTick()) *
                           std::max(0.0f, treadmillGainMultiplier);
        // Points come whole and at least 1 per tick, even with a gain multiplier of 0. A trail
        // multiplier of 1.5 and 4 per tick give 6.
        agent->AddSpeedPoints(std::max(1, RoundToInt(gain)));
    }
    treadmill->RefreshLevel(agent->SpeedPoints());
}

float BotBrain::TrailTreadmillMultiplier() const
{
    return equippedTrail ? equippedTrail->TreadmillSpeedMultiplier() : 1;
}

bool BotBrain::TryBeginStand(const ProximitySpot* shop, BotState goState)
{
    if (!shop)
        return false;
    const float radius = shop->DetectionRadius() > 0.01f ? shop->DetectionRadius() : shopStandRadiusFallback;
    const Vec3 heading = RandomHeading();
    // For a radius of 3 and the default factor of 0.7 it stands between 1.26 and 2.1 metres from
    // the middle.
    standPoint = shop->Owner().Position() + heading * (radius * shopStandRadiusFactor * Random::Range(0.6f, 1.0f));
    Enter(goState);
    return true;
}

void BotBrain::TickGoToStand(BotState standState)
{
    if (!WalkTo(standPoint, StandArriveDistance))
        return;
    agent->Stop();
    EnterFor(standState, RandomStay(shopMinSeconds, shopMaxSeconds));
}

// The business runs once, after the wait. It must not choose a state itself, since Idle is entered
// right after it.
void BotBrain::TickStand(void (BotBrain::*business)())
{
    agent->Stop();
    if (IsWaiting())
        return;
    (this->*business)();
    Enter(BotState::Idle);
}

void BotBrain::EquipRandomTrail()
{
    const int visualCount = agent->TrailVisualCount();
    if (visualCount <= 0)
        return;
    const std::vector<const TrailDefinition*> trails = WearableTrails(visualCount);
    equippedTrail = trails.empty() ? nullptr : PickAny(trails);
    // Without a wearable trail it still shows a random visual, but equippedTrail stays empty and
    // the treadmill multiplier is 1.
    agent->EquipTrailVisual(equippedTrail ? equippedTrail->VisualIndex() : Random::Range(0, visualCount));
}

void BotBrain::SellPets()
{
    // A pet in hand is the whole sale, and the pen is left as it is. At an income of 5 per second
    // it brings 500.
    if (carriedPet) {
        cash += carriedPet->incomePerSecond * PriceInSeconds;
        return PutDownPet();
    }
    for (int i = 0; petPen && i < petsSoldPerVisit; ++i) {
        if (const PetDefinition* sold = petPen->TryRemoveOne())
            cash += sold->incomePerSecond * PriceInSeconds;
    }
}
