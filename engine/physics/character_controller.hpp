#pragma once

#include "engine/physics/collider.hpp"

/// Where a move was stopped.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

/// An upright capsule that moves only when told to, sliding along solid colliders and other characters. It has no
/// gravity of its own. It rests right on the ground, so with `center.y = height / 2` the object's origin is its feet.
///
/// Setting the object's position is a teleport, which touches nothing on the way.
class CharacterController : public CapsuleCollider {
public:
    /// The tallest thing it walks onto, in metres above its feet.
    float stepOffset = 0.3f;
    /// The steepest slope it climbs and stands on, in degrees.
    float slopeLimit = 45;

    /// Moves by `motion`, in metres, as far as it can. Does nothing while disabled.
    CollisionFlags Move(Vec3 motion);
    /// Whether the last move ended on the ground. Only a move with a downward part is sure to find it.
    bool IsGrounded() const { return grounded; }

    Shape WorldShape() const override;

private:
    void OnEnabled() override;

    bool grounded = false;
};
