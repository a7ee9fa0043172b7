/*
 * Steals an egg from a camp and brings it home, with two fields telling how far the theft has
 * come. A stealTarget with empty hands is a reservation, together with carriedEgg it is a theft
 * under way, and carriedEgg alone is the bot's own egg. Both directions share BeginExitRun and
 * TickGoToExit, told apart by stateAfterExit.
 */
#include "heist/bots/bot_brain.hpp"

#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_exit_zone.hpp"
#include "heist/bots/bot_world.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"

// A theft runs GoToExit, GoToEgg, GoToExit, CarryHome. The egg is the bot's own from the safe line on; a catch before
// that ends the theft in Stunned.

EggPickup* BotBrain::StealTarget() const
{
    return stealTarget;
}

bool BotBrain::TryBeginSteal()
{
    if (!TryAcquireStealTarget())
        return false;
    BeginExitRun(BotState::GoToEgg);
    return true;
}

bool BotBrain::TryAcquireStealTarget()
{
    EggPickup* candidate = BotWorld::FindStealTarget(*this, allowedAreas, maxGuardSpeedRatio, guardTierTolerance);
    // The target is stored after its reservation succeeds, so AbandonStealTarget has no
    // reservation to cancel that was never made.
    if (!candidate || !candidate->TryReserveForBot())
        return false;
    stealTarget = candidate;
    return true;
}

void BotBrain::BeginExitRun(BotState next)
{
    stateAfterExit = next;
    exitZone = BotWorld::FindExitZone(Owner().Position());
    Enter(exitZone ? BotState::GoToExit : next);
}

void BotBrain::TickGoToExit()
{
    const bool isOutbound = stateAfterExit == BotState::GoToEgg;
    // An egg lost on the way out is replaced without going home first. The old one is let go
    // before the search, so the bot holds one target at a time.
    if (isOutbound && !BotWorld::IsOnOffer(stealTarget)) {
        AbandonStealTarget();
        if (!TryAcquireStealTarget())
            return GiveUp();
    }
    // An empty exitZone counts as passed.
    if (exitZone && !WalkTo(exitZone->Owner().Position(), exitZone->Radius()))
        return;
    exitZone = nullptr;
    // While this is true, TickIdle sends the bot through an exit zone before its next task.
    isAway = isOutbound;
    Enter(stateAfterExit);
}

void BotBrain::TickGoToEgg()
{
    if (!BotWorld::IsOnOffer(stealTarget))
        return GiveUp();
    if (!WalkTo(stealTarget->Owner().Position(), stealArriveDistance))
        return;
    if (!stealTarget->BotSteal(this))
        return GiveUp();
    // Set after BotSteal has succeeded, because a filled carriedEgg makes AbandonStealTarget
    // cancel a theft instead of a reservation. The copy also outlasts stealTarget.
    carriedEgg = {stealTarget->Egg(), stealTarget->Area(), stealTarget->SizeMultiplier()};
    agent->ShowEgg(carriedEgg.kind, carriedEgg.sizeMultiplier);
    BeginExitRun(BotState::CarryHome);
}

void BotBrain::TickCarryHome()
{
    if (!WalkTo(HomePosition(), homeArriveDistance))
        return;
    // Still set if the safe line never secured the egg, for instance because there is none;
    // reaching home then does it.
    if (stealTarget)
        SecureEgg();
    EnterFor(BotState::PlaceEgg, placeEggDuration);
}

void BotBrain::TrySecureAtSafeZone()
{
    if (!stealTarget || !carriedEgg.kind)
        return;
    const EggCarryController* playerHands = EggCarryController::Instance();
    const Object* safeLine = playerHands ? playerHands->SafeBoundary() : nullptr;
    // The safe side is the one with the lower z: with the line at 10, a bot at 9.5 is across and
    // one at 10.5 is not.
    if (safeLine && Owner().Position().z <= safeLine->Position().z)
        SecureEgg();
}

void BotBrain::SecureEgg()
{
    // Has to come before stealTarget is emptied, since the guard is found through it.
    StopChase();
    stealTarget->CompleteBotDelivery();
    stealTarget = nullptr;
}

void BotBrain::StopChase()
{
    // The guard may have turned on another thief meanwhile.
    if (EggGuard* guard = stealTarget->Guard(); guard && guard->Victim() == this)
        guard->ReturnToPost();
}

void BotBrain::AbandonStealTarget()
{
    if (stealTarget && carriedEgg.kind)
        stealTarget->CancelBotTheft();
    else if (stealTarget)
        stealTarget->CancelBotReservation();
    stealTarget = nullptr;
}

void BotBrain::DropCarriedEgg()
{
    // Has to come first: it tells a theft from a reservation by carriedEgg, which the next line
    // empties.
    ReleaseTargets();
    carriedEgg = {};
    if (agent)
        agent->ClearHands();
}

void BotBrain::OnCaughtByGuard(EggGuard& guard)
{
    DropCarriedEgg();
    if (agent)
        agent->ApplyKnockback(guard.Owner().Position(), guard.KnockbackForce(), guard.KnockbackUpwardForce());
    // isAway is left as it is, so a bot caught outside still leaves by an exit zone after the
    // stun.
    Enter(BotState::Stunned);
}
