/*
 * Moves a pet's body through a cycle of pick, walk and rest inside its pen. StartWandering must
 * come first: it stores the kind and the pen that Tick checks, and builds the body that the
 * animation drives. While a target is set, Walk steers towards it; on arrival it clears the target
 * and starts the idle timer, and when that runs out Tick picks the next point. The velocity kept
 * by Walk also sets the turn and the strength of the gait.
 */
#include "heist/pets/wandering_pet.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "heist/pets/pet_definition.hpp"
#include "heist/pets/pet_visual_factory.hpp"

namespace {

/// Metres a second.
constexpr float StandstillSpeed = 0.05f;
/// Per second.
constexpr float BlendRate = 5;
constexpr float LeastHeight = 1.2f;

} // namespace

void WanderingPet::StartWandering(const PetDefinition* kind, float sizeMultiplier, const PenArea& where)
{
    definition = kind;
    area = where;
    petVisual = PetVisualFactory::Create(Owner(), kind, "PetVisual", sizeMultiplier);
    limbs = petVisual->Get<Animator>();
    petVisual->Add<BlobShadow>([&](BlobShadow& shadow) {
        shadow.radius = 0.45f;
        shadow.groundHeight = Owner().Position().y;
    });
    if (area.pen)
        PickTarget();
}

float WanderingPet::TopHeight() const
{
    return std::max(Owner().Position().y + LeastHeight, petVisual->Get<MeshRenderer>()->WorldBounds().max.y);
}

void WanderingPet::Tick()
{
    if (!CanWander())
        return;
    if (target) {
        Walk();
    } else {
        idleTimer -= Time::Delta();
        if (idleTimer <= 0)
            PickTarget();
    }
    AnimateBody(Length(movementVelocity) / definition->moveSpeed);
}

void WanderingPet::WalkTo(Vec3 point)
{
    target = point;
}

Vec3 WanderingPet::PickTarget()
{
    return target.emplace(area.RandomPoint(Owner().Position().y));
}

void WanderingPet::TurnTowards(Vec3 direction)
{
    if (SquaredLength(Flat(direction)) <= 1e-4f)
        return;
    // An exponential share keeps the turn alike at different frame rates and never overshoots.
    // With a turn speed of 8 and a frame of 0.02 s it is about 0.15 of the remaining angle.
    const float share = 1 - std::exp(-turnSpeed * Time::Delta());
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(Flat(direction)), share));
}

void WanderingPet::AnimateBody(float speed)
{
    // On arrival the velocity drops to zero at once, but the blend falls by 5 a second, so the
    // legs need up to 0.2 s to come to rest.
    movementBlend = MoveTowards(movementBlend, Clamp01(speed), BlendRate * Time::Delta());
    if (movementBlend > 0.001f)
        gaitPhase = Repeat(gaitPhase + (0.65f + 0.35f * movementBlend) * walkBobFrequency * Time::Delta(), 2 * Pi);
    const float stride = std::sin(gaitPhase) * movementBlend;
    petVisual->SetLocalPosition(WorldUp * (Lift() + std::abs(stride) * walkBobHeight));
    petVisual->SetLocalRotation(AngleAxis(stride * walkSwayAngle, WorldForward));
    if (limbs)
        limbs->SetFloat("HorizontalSpeed", movementBlend * definition->moveSpeed);
}

void WanderingPet::Walk()
{
    const Vec3 position = Owner().Position();
    if (Length(movementVelocity) <= StandstillSpeed && FlatDistance(position, *target) <= arrivalDistance) {
        target.reset();
        movementVelocity = {};
        idleTimer = Random::Range(idleMinTime, idleMaxTime);
        OnArrived();
        return;
    }
    // The spring settles at the walking speed when its goal is kept this close.
    const Vec3 goal = MoveTowards(Flat(position), Flat(*target), definition->moveSpeed * movementSmoothTime);
    const Vec3 next = SmoothDamp(Flat(position), goal, movementVelocity, movementSmoothTime, Time::Delta());
    // Flat dropped the height, so the old one is put back.
    Owner().SetPosition(next + WorldUp * position.y);
    TurnTowards(movementVelocity);
}
