/*
 * Runs a rival as a state machine. Each frame Tick deals with a stun, the safe line and the
 * timeout, in that order, and then hands over to the method of the current state. Tasks end in
 * Idle, which chooses the next one from what the bot holds, what is ripe and, failing both, a
 * weighted draw. State changes go through Enter, which stamps the time that the timeout counts
 * from.
 */
#include "heist/bots/bot_brain.hpp"

#include "engine/core/time.hpp"
#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_egg_pen.hpp"
#include "heist/bots/bot_pet_pen.hpp"
#include "heist/bots/bot_placed_egg.hpp"
#include "heist/bots/bot_treadmill.hpp"
#include "heist/bots/bot_world.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "player/trails/trail_shop_trigger.hpp"
#include "services/shared/weighted_pick.hpp"

namespace {

/// Seconds until it thinks again.
constexpr float PauseAfterTimeout = 0.5f;
constexpr float PauseAfterFailedTask = 1.5f;
constexpr float PauseWithNothingToDo = 2;

enum class Task { Steal, Treadmill, TrailShop, Sell };

struct TaskOdds {
    Task task;
    float weight;
};

} // namespace

void BotBrain::Tick()
{
    if (!agent)
        return;
    // A stun comes before everything else, so no state acts and no timeout strikes while it lasts.
    // Enter runs just on its first frame, which keeps the entry time true.
    if (agent->IsStunned()) {
        if (state != BotState::Stunned)
            Enter(BotState::Stunned);
        return;
    }
    // Comes before the timeout, so that an egg already across the line is secured before
    // ReleaseTargets could cancel its theft.
    TrySecureAtSafeZone();
    if (state != BotState::Idle && Time::Now() - stateEnterTime > stateTimeout) {
        ReleaseTargets();
        EnterFor(BotState::Idle, PauseAfterTimeout);
    }
    TickState();
}

void BotBrain::TickState()
{
    using enum BotState;
    switch (state) {
    case Idle: return TickIdle();
    case GoToExit: return TickGoToExit();
    case GoToEgg: return TickGoToEgg();
    case CarryHome: return TickCarryHome();
    case PlaceEgg: return TickPlaceEgg();
    case GoToReadyEgg: return TickGoToReadyEgg();
    case OpenEgg: return TickOpenEgg();
    case DeliverPet: return TickDeliverPet();
    case GoToTreadmill: return TickGoToTreadmill();
    case RunTreadmill: return TickRunTreadmill();
    case GoToTrailShop: return TickGoToStand(StandTrailShop);
    case StandTrailShop: return TickStand(&BotBrain::EquipRandomTrail);
    case GoToSellShop: return TickGoToStand(StandSellShop);
    case StandSellShop: return TickStand(&BotBrain::SellPets);
    // Reached once the stun is over, because Tick returns earlier while it lasts.
    case Stunned: return Enter(Idle);
    }
}

// What is in hand goes first, a pet before an egg. A held egg without a free slot falls through to
// the ripe one, whose opening makes room; a random task needs empty hands.
void BotBrain::TickIdle()
{
    agent->Stop();
    if (IsWaiting())
        return;
    if (carriedPet) {
        Enter(BotState::DeliverPet);
    } else if (carriedEgg.kind && eggPen && eggPen->HasFreeSlot()) {
        EnterFor(BotState::PlaceEgg, placeEggDuration);
    } else if (BotPlacedEgg* ready = eggPen ? eggPen->GetReadyEgg() : nullptr) {
        openTarget = ready;
        Enter(BotState::GoToReadyEgg);
    } else if (!carriedEgg.kind) {
        StartRandomTask();
    } else {
        EnterFor(BotState::Idle, PauseWithNothingToDo);
    }
    // After a failed theft the straight way home leads through walls and pens that the body would never get out of.
    if (isAway && state != BotState::Idle && state != BotState::GoToExit)
        BeginExitRun(state);
}

void BotBrain::StartRandomTask()
{
    const TrailShopTrigger* trailShop = BotWorld::FindTrailShop();
    const PetSellZone* sellZone = BotWorld::FindSellZone();
    const bool canSteal = eggPen && eggPen->HasFreeSlot();
    // A task that can't be done now weighs 0. With the default weights and all four open, stealing
    // has 6 of 12 shares; with the treadmill taken, 6 of 9.
    const TaskOdds odds[] = {{Task::Steal, canSteal ? stealWeight : 0},
                             {Task::Treadmill, treadmill && treadmill->IsFree() ? treadmillWeight : 0},
                             {Task::TrailShop, trailShop && agent->TrailVisualCount() > 0 ? trailShopWeight : 0},
                             {Task::Sell, sellZone && petPen && petPen->Count() > 0 ? sellShopWeight : 0}};
    const TaskOdds* chosen = PickWeighted(odds, &TaskOdds::weight);
    if (!chosen)
        return EnterFor(BotState::Idle, PauseWithNothingToDo);

    bool hasBegun = false;
    switch (chosen->task) {
    case Task::Steal: hasBegun = TryBeginSteal(); break;
    case Task::Treadmill: hasBegun = TryBeginTreadmill(); break;
    case Task::TrailShop: hasBegun = TryBeginStand(trailShop, BotState::GoToTrailShop); break;
    case Task::Sell: hasBegun = TryBeginStand(sellZone, BotState::GoToSellShop); break;
    }
    // A task can still fail as it begins, for instance when no egg can be reserved. Stealing is
    // then tried, for a second time if it was the task chosen.
    if (!hasBegun && !(canSteal && TryBeginSteal()))
        EnterFor(BotState::Idle, PauseAfterFailedTask);
}

void BotBrain::Enter(BotState next)
{
    state = next;
    stateEnterTime = Time::Now();
}

// The time runs from entry, walking included: PlaceEgg entered for 0.8 seconds plants on arrival
// if the walk home took 2.
void BotBrain::EnterFor(BotState next, float seconds)
{
    Enter(next);
    actionEndTime = Time::Now() + seconds;
}

bool BotBrain::IsWaiting() const
{
    return Time::Now() < actionEndTime;
}

// The walking states call this each frame, so a destination wiped by a knockback or a target that
// has moved is put right on the next call.
bool BotBrain::WalkTo(Vec3 point, float arriveDistance)
{
    agent->SetDestination(point);
    return agent->HasArrived(arriveDistance);
}

void BotBrain::ReleaseTargets()
{
    AbandonStealTarget();
    if (!treadmill)
        return;
    if (agent)
        agent->EndRunInPlace();
    // Also called when this bot never occupied the treadmill, for instance after a failed theft.
    treadmill->Release(this);
}

void BotBrain::GiveUp()
{
    ReleaseTargets();
    Enter(BotState::Idle);
}

Vec3 BotBrain::HomePosition() const
{
    if (homePoint)
        return homePoint->Position();
    return eggPen ? eggPen->Center() : Owner().Position();
}

double BotBrain::SpeedPoints() const
{
    return agent ? agent->SpeedPoints() : 1;
}

float BotBrain::ActualSpeed() const
{
    return agent ? agent->MoveSpeed() : 0;
}
