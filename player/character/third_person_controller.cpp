/*
 * Drives the player each Tick: it senses the ground, then takes one kind of movement, with
 * knockback before treadmill and treadmill before free running. A guided turn and the camera step
 * follow. Attaching and detaching only change the state that the next Tick chooses by.
 */
#include "player/character/third_person_controller.hpp"

#include "engine/core/time.hpp"
#include "player/character/camera_orbit.hpp"
#include "player/character/mobile_input.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/player_lookup.hpp"

void ThirdPersonController::Wake()
{
    if (!ClaimInstance())
        return;
    RunningCharacter::Wake();
    PlayerLookup::Register(Owner());
    if (TovaskSDK::Device().IsMobile())
        touchInput = MobileInput::Instance();
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
}

void ThirdPersonController::Tick()
{
    SenseGround();
    if (IsKnockedBack())
        StepKnockback();
    else if (treadmill && treadmillAnchor)
        RunOnTreadmill();
    else
        RunFreely();

    // Comes after the movement, so that it overrides whatever turn the movement made this frame.
    if (guidedFacing.IsRunning())
        Owner().SetRotation(Slerp(guidedFacingStart, guidedFacingTarget, guidedFacing.Advance(Time::Delta())));
    // Must stay behind the movement: on touch controls this call forgets the jump press that
    // TryJump reads.
    Controls().UpdateCamera(*cameraTransform);
}

IInput& ThirdPersonController::Controls()
{
    IInput* touch = touchInput;
    return touch ? *touch : keyboardInput;
}

void ThirdPersonController::RunFreely()
{
    const Vec2 stick = Controls().GetMovementInput();
    // The cap keeps two keys held at once, a stick length of about 1.41, from running faster than
    // one. A stick pushed halfway gives half speed.
    const float wantedSpeed = std::min(1.0f, Length(stick)) * moveSpeed;
    // The step grows with `moveSpeed`, so the run-up takes the same time at any top speed. At 5
    // m/s and 0.22 s, a frame of 0.02 s adds about 0.45 m/s. Without an acceleration time the
    // wanted speed applies at once.
    currentMoveSpeed = accelerationTime > 0
                           ? MoveTowards(currentMoveSpeed, wantedSpeed, Time::Delta() / accelerationTime * moveSpeed)
                           : wantedSpeed;

    const Vec3 heading = Flat(stick.x * cameraTransform->Right() + stick.y * cameraTransform->Forward());
    Walk(Normalized(heading), currentMoveSpeed);
    TurnToward(heading);
    TryJump();
    FallAndAnimate(currentMoveSpeed);
}

void ThirdPersonController::RunOnTreadmill()
{
    PullOnto(*treadmillAnchor, treadmill->SnapLerp());
    // The jump comes before the fall step, so its speed moves the player in this same frame.
    if (TryJump())
        DetachFromTreadmill(treadmill->JumpOffFreeSeconds());
    // Shown at full speed, because `currentMoveSpeed` was set to 0 on attaching.
    FallAndAnimate(moveSpeed);
}

bool ThirdPersonController::TryJump()
{
    if (!IsGrounded() || !Controls().IsJumpPressed())
        return false;
    velocity.y = jumpForce;
    return true;
}

void ThirdPersonController::SetMoveSpeed(float speed)
{
    moveSpeed = std::max(0.0f, speed);
    currentMoveSpeed = std::min(currentMoveSpeed, moveSpeed);
}

void ThirdPersonController::TeleportToStart()
{
    DetachFromTreadmill(0);
    currentMoveSpeed = 0;
    PlaceAt(startPosition, startRotation);
}

void ThirdPersonController::ApplyGuardKnockback(float horizontalForce, float upwardForce)
{
    // Without detaching, Tick would go back to the treadmill once the knockback ends. Zero seconds
    // add no wait before the next one.
    DetachFromTreadmill(0);
    currentMoveSpeed = 0;
    StartKnockback(-WorldForward, horizontalForce, upwardForce);
    if (CameraOrbit* camera = CameraOrbit::Instance())
        camera->Shake(cameraShakeDuration, cameraShakeIntensity);
}

void ThirdPersonController::FaceTowards(const Object* worldPoint, float duration)
{
    const auto heading = GuidedTurn::Heading(&Owner(), worldPoint);
    if (!heading)
        return;
    guidedFacing.Start(duration);
    // Both ends of the turn are fixed here, so its course does not depend on the rotations that
    // running sets in between.
    guidedFacingStart = Owner().Rotation();
    guidedFacingTarget = LookRotation(*heading);
}

bool ThirdPersonController::IsOnTreadmill(const TreadmillStation* station) const
{
    return station && treadmill == station;
}

bool ThirdPersonController::CanAttachToTreadmill() const
{
    return !treadmill && Time::Now() >= treadmillFreeUntil;
}

void ThirdPersonController::AttachToTreadmill(TreadmillStation* station)
{
    if (!station)
        return;
    treadmill = station;
    treadmillAnchor = station->RunAnchor();
    currentMoveSpeed = 0;
}

void ThirdPersonController::DetachFromTreadmill(float freeSeconds)
{
    TreadmillStation* station = treadmill;
    if (!station)
        return;
    // The station is told last, through the local copy, so it finds the player already detached
    // and the waiting time set.
    treadmill = nullptr;
    treadmillAnchor = nullptr;
    treadmillFreeUntil = Time::Now() + std::max(0.0f, freeSeconds);
    station->OnPlayerDetached();
}
