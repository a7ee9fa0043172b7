#pragma once

#include "engine/core/component.hpp"
#include "heist/pets/pen_area.hpp"

#include <optional>

class Animator;
struct PetDefinition;

/// A pet's body that strolls between random points of a pen, with a bob and a sway, and rests at each. It keeps its
/// height, and runs on game time. The player's pets and the rivals' both derive from it.
class WanderingPet : public Component {
public:
    /// Seconds of rest at each point.
    float idleMinTime = 0.5f;
    float idleMaxTime = 2;
    /// Per second; the turn slows as it ends.
    float turnSpeed = 8;
    float arrivalDistance = 0.15f;
    float movementSmoothTime = 0.3f;
    /// These three are at full speed: metres, radians a second, degrees.
    float walkBobHeight = 0.035f;
    float walkBobFrequency = 8;
    float walkSwayAngle = 3;

    /// Builds the body, as the child "PetVisual", and sets off. Without a kind or a pen the pet stands still.
    void StartWandering(const PetDefinition* kind, float sizeMultiplier, const PenArea& where);
    const PetDefinition* Definition() const { return definition; }
    /// The world height of the top of the body; that of a small one counts as 1.2 m above its feet.
    float TopHeight() const;

protected:
    void Tick() override;

    virtual void OnArrived() {}
    /// Metres by which the body is lifted in this frame, on top of its bob.
    virtual float Lift() const { return 0; }

    bool CanWander() const { return definition && area.pen; }
    /// The point's height is ignored.
    void WalkTo(Vec3 point);
    /// Returns the new target.
    Vec3 PickTarget();
    void TurnTowards(Vec3 direction);
    /// `speed` is a share of the kind's walking speed.
    void AnimateBody(float speed);

private:
    void Walk();

    const PetDefinition* definition = nullptr;
    PenArea area;
    std::optional<Vec3> target;
    Vec3 movementVelocity;
    float idleTimer = 0;
    /// Radians.
    float gaitPhase = 0;
    /// From 0, standing, to 1, in full walk.
    float movementBlend = 0;
    Ref<Object> petVisual;
    Ref<Animator> limbs;
};
