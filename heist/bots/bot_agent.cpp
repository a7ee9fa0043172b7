/*
 * Moves a bot and shows what it carries. On each Tick one of three modes runs: knockback comes
 * first, then running in place on an anchor, then walking to the destination. Walking steers round
 * obstacles by probing, and sidesteps for a while when the bot makes no headway. SetDestination,
 * Stop, BeginRunInPlace and ApplyKnockback switch between the modes by setting or clearing the
 * destination and the anchor.
 */
#include "heist/bots/bot_agent.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "heist/eggs/egg_visual_factory.hpp"
#include "heist/pets/pet_visual_factory.hpp"
#include "player/speed/speed_manager.hpp"
#include "player/trails/player_trail_visuals.hpp"

namespace {

/// Metres.
constexpr float ReachedDistance = 0.05f;
// The bot must get further than this from its last sample within stuckTime, or it counts as stuck.
constexpr float HeadwayDistance = 0.3f;
/// Degrees to the right, in the order they are tried.
constexpr std::array ProbeTurns{0.0f, -30.0f, 30.0f, -60.0f, 60.0f, -90.0f, 90.0f};
constexpr float SidestepTurn = 70;
constexpr float SidestepSeconds = 0.8f;
/// Times the gap to the anchor, per second.
constexpr float AnchorPull = 8;

Vec3 Turned(Vec3 heading, float degrees)
{
    return AngleAxis(degrees, WorldUp) * heading;
}

} // namespace

BotAgent::BotAgent()
{
    rotationSpeed = 9;
    gravity = -18;
}

void BotAgent::Wake()
{
    // The base class wakes first. A trail or carry point that is already set is kept.
    RunningCharacter::Wake();
    if (!trailVisuals)
        trailVisuals = Owner().Get<PlayerTrailVisuals>();
    if (!carryPoint)
        carryPoint = Owner().CreateChild("BotCarryPoint", {0, 1.25f, 0.75f});
    lastStuckSample = Owner().Position();
}

void BotAgent::Tick()
{
    SenseGround();
    if (IsKnockedBack()) {
        StepKnockback();
    } else if (runInPlaceAnchor) {
        PullOnto(*runInPlaceAnchor, AnchorPull);
        FallAndAnimate(MoveSpeed());
    } else {
        StepWalk();
        FallAndAnimate(currentMoveSpeed);
    }
}

void BotAgent::StepWalk()
{
    // Height is ignored, so a destination on another level counts as reached when the bot is above
    // or below it. No destination gives a zero offset.
    const Vec3 offset = destination ? Flat(*destination - Owner().Position()) : Vec3();
    const float distance = Length(offset);
    if (distance <= ReachedDistance)
        destination.reset();

    const float fullSpeed = MoveSpeed();
    const float wantedSpeed = destination ? fullSpeed : 0;
    // Speed changes evenly: with a full speed of 6, an acceleration time of 0.5 s and a frame of
    // 0.02 s, it moves by 0.24 per Tick. Without a destination it falls at the same rate.
    currentMoveSpeed = accelerationTime > 0
                           ? MoveTowards(currentMoveSpeed, wantedSpeed, fullSpeed / accelerationTime * Time::Delta())
                           : wantedSpeed;
    // Guards the divisions below: distance is above ReachedDistance here, and the frame time is
    // positive. With 0.1 m left and a 0.02 s frame, the speed is capped at 5.
    if (!destination || Time::Delta() <= 0)
        return;

    const Vec3 heading = AvoidObstacles(offset / distance);
    // Runs after the heading is chosen, so a sidestep started here takes effect on the next Tick.
    WatchHeadway();
    // A fast bot would otherwise stride to and fro over its destination and never be near it.
    Walk(heading, std::min(currentMoveSpeed, distance / Time::Delta()));
    TurnToward(heading);
}

Vec3 BotAgent::AvoidObstacles(Vec3 heading)
{
    // During a sidestep no probes are made, since they are what failed to get the bot moving.
    if (Time::Now() < sidestepUntil)
        return Turned(heading, sidestepSign * SidestepTurn);
    // Small turns come before large ones, and left before right, so the bot strays as little as it
    // can.
    for (const float turn : ProbeTurns) {
        if (const Vec3 direction = Turned(heading, turn); IsFree(direction))
            return direction;
    }
    // With every direction blocked it pushes straight on, and WatchHeadway then starts a sidestep.
    return heading;
}

bool BotAgent::IsFree(Vec3 direction)
{
    // Starts at half the controller's height, so the cast runs at mid-body instead of along the
    // ground.
    const Ray probe{Owner().Position() + WorldUp * (controller->height / 2), direction};
    return Physics::SphereCast(probe, probeRadius, probeDistance, probeHits, obstacleMask, Triggers::Ignore, &Owner())
        .empty();
}

void BotAgent::WatchHeadway()
{
    // Creeping 0.2 m in stuckTime still counts as stuck. Getting beyond 0.3 m takes a new sample
    // and restarts the timer, and so does starting a sidestep.
    if (Distance(Owner().Position(), lastStuckSample) <= HeadwayDistance) {
        stuckTimer += Time::Delta();
        if (stuckTimer < stuckTime)
            return;
        sidestepSign = Random::Value() < 0.5f ? -1 : 1;
        sidestepUntil = Time::Now() + SidestepSeconds;
    }
    lastStuckSample = Owner().Position();
    stuckTimer = 0;
}

void BotAgent::AddSpeedPoints(double amount)
{
    if (amount > 0)
        SetSpeedPoints(speedPoints + amount);
}

float BotAgent::MoveSpeed() const
{
    return SpeedManager::GetActualSpeedForPoints(speedPoints);
}

void BotAgent::SetDestination(Vec3 point)
{
    destination = point;
    // Tick prefers the anchor to walking, so the bot would stay on it if it were not released.
    EndRunInPlace();
}

void BotAgent::Stop()
{
    destination.reset();
    EndRunInPlace();
}

bool BotAgent::HasArrived(float arriveDistance) const
{
    // False without a destination, and so also once StepWalk has dropped one within 0.05 m. The
    // floor of 0.1 m keeps the arrival range wider than that.
    return destination && DistanceTo(*destination) <= std::max(0.1f, arriveDistance);
}

void BotAgent::FaceTowards(Vec3 point)
{
    // A point this close gives no usable direction.
    if (DistanceTo(point) >= 0.01f)
        TurnToward(point - Owner().Position());
}

void BotAgent::BeginRunInPlace(Object& anchor)
{
    destination.reset();
    runInPlaceAnchor = anchor;
}

void BotAgent::ApplyKnockback(Vec3 fromPosition, float horizontalForce, float upwardForce)
{
    // On top of the source there is no direction away from it, so the bot is thrown backwards.
    const Vec3 away = DistanceTo(fromPosition) < 0.01f ? -Owner().Forward() : Flat(Owner().Position() - fromPosition);
    // The destination and the anchor are dropped, so after landing the bot stands until it is
    // given a new order.
    Stop();
    currentMoveSpeed = 0;
    StartKnockback(Normalized(away), horizontalForce, upwardForce);
}

int BotAgent::TrailVisualCount() const
{
    return trailVisuals ? trailVisuals->VisualCount() : 0;
}

void BotAgent::EquipTrailVisual(int index)
{
    if (trailVisuals)
        trailVisuals->ShowVisual(index);
}

void BotAgent::ShowEgg(const EggDefinition* egg, float size)
{
    // Comes before the checks, so a null egg simply empties the hands.
    ClearHands();
    if (!egg || !egg->worldModel || !carryPoint)
        return;
    heldVisual = EggVisualFactory::CreateEgg(*carryPoint, egg, "BotHeldEgg", false);
    // Multiplies the scale the visual already has, which keeps the model's own proportions.
    heldVisual->SetLocalScale(heldVisual->LocalScale() * EggSizeSystem::Clamp(size));
    SetCarryAnimation(true);
}

void BotAgent::ShowPet(const PetDefinition* pet, float size)
{
    ClearHands();
    if (!pet || !carryPoint)
        return;
    heldVisual = PetVisualFactory::Create(*carryPoint, pet, "BotHeldPet", size);
    SetCarryAnimation(true);
}

void BotAgent::ClearHands()
{
    // The field is emptied as the visual is handed over, so a second call does not remove it
    // twice.
    EggVisualFactory::Remove(std::exchange(heldVisual, nullptr));
    SetCarryAnimation(false);
}
