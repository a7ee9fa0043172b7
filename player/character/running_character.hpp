#pragma once

#include "engine/core/object.hpp"

class Animator;
class BlobShadow;
class CharacterController;

/// What the player and the rivals have in common: a capsule that walks, turns, falls and can be knocked back, and an
/// animator that is told so. The subclass decides in its Tick which of these steps a frame takes.
class RunningCharacter : public Component {
public:
    /// Seconds after which a knockback that has not lifted the character ends by itself.
    static constexpr float GroundedKnockbackLimit = 0.3f;

    /// The first one on or below this object when empty. Without any, nothing is animated.
    Ref<Animator> animator;
    /// The share of the remaining turn that is made in a second.
    float rotationSpeed = 10;
    float gravity = -9.81f;
    /// An empty name skips that state or parameter.
    std::string fallingStateName = "falling";
    std::string groundedStateName = "Idle 0";
    std::string horizontalSpeedParam = "HorizontalSpeed";
    std::string verticalSpeedParam = "VerticalSpeed";
    std::string groundedParam = "IsGrounded";

    bool IsGrounded() const { return isGrounded; }
    bool IsKnockedBack() const { return knockback.active; }

protected:
    /// An override calls this. The object must have a CharacterController.
    void Wake() override;

    /// First thing in a frame: notes whether the last move ended on the ground, and if so presses the capsule to it.
    void SenseGround();
    /// Moves by one frame's worth of `speed` along a direction of length 1 or 0.
    void Walk(Vec3 direction, float speed);
    /// One frame's worth of turning. The height of `direction` is ignored, and so is a direction with nothing else.
    void TurnToward(Vec3 direction);
    /// Closes `rate` times the gap to the anchor in a second, and turns the way the anchor faces.
    void PullOnto(const Object& anchor, float rate);
    /// Applies gravity, and shows the character running at `shownSpeed`.
    void FallAndAnimate(float shownSpeed);
    /// Puts the character there at rest, touching nothing on the way. It ends a knockback.
    void PlaceAt(Vec3 position, Quat rotation);

    /// Throws the character along a level direction of length 1. The push lasts until it lands.
    void StartKnockback(Vec3 direction, float horizontalForce, float upwardForce);
    /// Takes the place of all other movement while IsKnockedBack.
    void StepKnockback();
    void FinishKnockback();

    void SetAnimatorFloat(const std::string& parameter, float value);
    void SetAnimatorBool(const std::string& parameter, bool value);

    Ref<CharacterController> controller;
    /// Vertical, but for the push of a knockback.
    Vec3 velocity;

private:
    struct Knockback {
        bool active = false;
        bool hasLeftGround = false;
        float elapsed = 0;
    };

    void Animate(float horizontalSpeed, float verticalSpeed, bool grounded);
    void CrossFade(const std::string& state, float normalizedDuration);

    /// Optional; it lies on whatever the character last stood on.
    Ref<BlobShadow> shadow;
    bool isGrounded = false;
    Knockback knockback;
};
