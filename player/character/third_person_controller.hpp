#pragma once

#include "engine/core/single_instance.hpp"
#include "player/character/guided_turn.hpp"
#include "player/character/player_input.hpp"
#include "player/character/running_character.hpp"

class TreadmillStation;

/// The player character. It runs relative to the camera, jumps, trains on treadmills and is thrown back by guards.
class ThirdPersonController : public RunningCharacter, public SingleInstance<ThirdPersonController> {
public:
    /// Top speed in metres a second, until the speed manager replaces it.
    float moveSpeed = 5;
    /// The upward speed that a jump starts with.
    float jumpForce = 8;
    Ref<Object> cameraTransform;
    /// Seconds from a standstill to `moveSpeed`, and back.
    float accelerationTime = 0.22f;
    float cameraShakeDuration = 0.25f;
    float cameraShakeIntensity = 0.16f;

    float MoveSpeed() const { return moveSpeed; }
    float CurrentMoveSpeed() const { return currentMoveSpeed; }
    /// A lower speed applies at once; a higher one has to be run up to.
    void SetMoveSpeed(float speed);

    /// Back to the pose it woke with.
    void TeleportToStart();
    /// Always throws toward home, along -Z.
    void ApplyGuardKnockback(float horizontalForce, float upwardForce);
    /// Turns over `duration` seconds of game time, whichever way the player runs meanwhile.
    void FaceTowards(const Object* worldPoint, float duration);

    bool IsLockedOnTreadmill() const { return static_cast<bool>(treadmill); }
    bool IsOnTreadmill(const TreadmillStation* station) const;
    bool CanAttachToTreadmill() const;
    void AttachToTreadmill(TreadmillStation* station);
    /// No treadmill can take the player again for `freeSeconds` of game time.
    void DetachFromTreadmill(float freeSeconds);

private:
    void Wake() override;
    void Tick() override;

    IInput& Controls();
    void RunFreely();
    void RunOnTreadmill();
    bool TryJump();

    /// Empty on a desktop, and on a phone whose scene has none: the keyboard serves then.
    Ref<IInput> touchInput;
    PCInput keyboardInput;
    float currentMoveSpeed = 0;

    Vec3 startPosition;
    Quat startRotation;

    Ref<TreadmillStation> treadmill;
    Ref<Object> treadmillAnchor;
    double treadmillFreeUntil = 0;

    GuidedTurn guidedFacing;
    Quat guidedFacingStart;
    Quat guidedFacingTarget;
};
