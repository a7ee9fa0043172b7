/*
 * Moves a capsule in separate steps that share `velocity`, `isGrounded` and the knockback record.
 * A frame senses the ground first, then either steps the knockback or walks, turns and falls.
 * Walking and pulling move the controller directly, while `velocity` carries falls, jumps and the
 * throw of a knockback.
 */
#include "player/character/running_character.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/blob_shadow.hpp"

namespace {

/// Only a move with a downward part finds the ground again.
constexpr float GroundPressSpeed = 2;
/// Metres. The speed law reaches the largest float, which no sweep could follow.
constexpr float LongestStep = 1000;
// The least upward speed of a knockback, used when the given force is smaller or negative.
constexpr float SmallestLift = 0.1f;

} // namespace

void RunningCharacter::Wake()
{
    controller = Owner().Get<CharacterController>();
    shadow = Owner().Get<BlobShadow>();
    if (!animator)
        animator = Owner().GetInChildren<Animator>();
}

void RunningCharacter::SenseGround()
{
    isGrounded = controller->IsGrounded();
    // Only a downward speed is replaced, so a jump keeps its rise. Without this, gravity would go
    // on adding up while the character stands. A knockback keeps its own speed, which
    // StepKnockback needs to judge the landing.
    if (isGrounded && velocity.y < 0 && !knockback.active)
        velocity.y = -GroundPressSpeed;
    if (isGrounded && shadow)
        shadow->groundHeight = Owner().Position().y;
}

void RunningCharacter::Walk(Vec3 direction, float speed)
{
    const float distance = std::min(speed * Time::Delta(), LongestStep);
    if (distance > 0 && direction != Vec3())
        controller->Move(direction * distance);
}

void RunningCharacter::TurnToward(Vec3 direction)
{
    const Vec3 heading = Flat(direction);
    // At a `rotationSpeed` of 10, a frame of 0.02 s makes a fifth of the remaining turn. A heading
    // of almost no length gives no direction to look in.
    if (SquaredLength(heading) >= 1e-10f)
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(heading), rotationSpeed * Time::Delta()));
}

void RunningCharacter::PullOnto(const Object& anchor, float rate)
{
    // The clamp keeps a long frame from overshooting: a rate of 10 over 0.2 s would be twice the
    // gap, and becomes exactly the gap.
    controller->Move(Flat(anchor.Position() - Owner().Position()) * Clamp01(rate * Time::Delta()));
    if (SquaredLength(Flat(anchor.Forward())) > 1e-4f)
        TurnToward(anchor.Forward());
}

void RunningCharacter::FallAndAnimate(float shownSpeed)
{
    velocity.y += gravity * Time::Delta();
    controller->Move(velocity * Time::Delta());
    // `isGrounded` still dates from SenseGround, before this move, so the frame in which a jump
    // starts is shown as grounded.
    Animate(shownSpeed, isGrounded ? 0 : velocity.y, isGrounded);
}

void RunningCharacter::PlaceAt(Vec3 position, Quat rotation)
{
    // The controller stays off until position and rotation are both set. Velocity is cleared
    // before FinishKnockback, which puts the pressing speed back if a knockback was running.
    controller->SetEnabled(false);
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    velocity = {};
    FinishKnockback();
    controller->SetEnabled(true);
}

void RunningCharacter::StartKnockback(Vec3 direction, float horizontalForce, float upwardForce)
{
    knockback = {.active = true};
    velocity = direction * std::max(0.0f, horizontalForce) + WorldUp * std::max(SmallestLift, upwardForce);
    // Parameters first: a cross-fade holds only until they next ask for another state.
    Animate(0, velocity.y, false);
    CrossFade(fallingStateName, 0.05f);
}

void RunningCharacter::StepKnockback()
{
    knockback.elapsed += Time::Delta();
    velocity.y += gravity * Time::Delta();
    // A paused frame moves nothing, and so says nothing about the ground.
    if (Time::Delta() > 0) {
        isGrounded = controller->Move(velocity * Time::Delta()).below;
        knockback.hasLeftGround |= !isGrounded;
    }
    Animate(0, velocity.y, false);

    const bool hasLanded = isGrounded && velocity.y <= 0;
    // Once off the ground, the character must touch it again without rising. If it never left, as
    // when something holds it down, only the time limit ends the knockback.
    if (knockback.hasLeftGround ? hasLanded : knockback.elapsed >= GroundedKnockbackLimit)
        FinishKnockback();
}

void RunningCharacter::FinishKnockback()
{
    // PlaceAt calls this whether or not a knockback runs. Without the check, each placing would
    // also cross-fade to the grounded state.
    if (!knockback.active)
        return;
    knockback = {};
    velocity = {0, -GroundPressSpeed, 0};
    Animate(0, 0, true);
    CrossFade(groundedStateName, 0.08f);
}

void RunningCharacter::SetAnimatorFloat(const std::string& parameter, float value)
{
    if (animator && !parameter.empty())
        animator->SetFloat(parameter, value);
}

void RunningCharacter::SetAnimatorBool(const std::string& parameter, bool value)
{
    if (animator && !parameter.empty())
        animator->SetBool(parameter, value);
}

void RunningCharacter::Animate(float horizontalSpeed, float verticalSpeed, bool grounded)
{
    SetAnimatorFloat(horizontalSpeedParam, horizontalSpeed);
    SetAnimatorFloat(verticalSpeedParam, verticalSpeed);
    SetAnimatorBool(groundedParam, grounded);
}

void RunningCharacter::CrossFade(const std::string& state, float normalizedDuration)
{
    if (animator && !state.empty())
        animator->CrossFade(state, normalizedDuration);
}
