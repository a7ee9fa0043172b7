#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

/// Holds the load of a carry point, its object, on the character's right arm rather than over the head: seen by the
/// camera behind, what rises over the head hides the way ahead, while beside the head it hides only the scenery to one
/// side. A small load sits on the arm; a taller one hangs lower so that its top stays at `top`, down to `lowest`, and
/// only one taller still rises above `top`. Loads are measured at rest, so one that moves its parts moves no point.
///
/// A load is held smaller than it stands below an unscaled point, and the more so the larger it is: its height on the
/// arm grows as the square root of that height, so that the smallest egg or pet can be seen there and the largest
/// leaves the way ahead clear, while one twice as tall still looks larger.
///
/// Lengths are in the parent's space, the character's. The point's position and scale there are this component's to
/// set; its rotation is left alone.
class SideCarry : public Component {
public:
    /// The height at which a load is held as tall as it stands; a taller one is held smaller, a shorter one larger.
    /// So low, the largest eggs keep under the prompt of the egg just ahead at a camp.
    float trueHeight = 0.9f;
    /// The x of the load's side nearest the character.
    float innerSide = 0.5f;
    /// The height of the arm that a small load sits on.
    float seat = 1.2f;
    /// The height that a taller load's top is kept at.
    float top = 2;
    /// The lowest that a load's underside comes.
    float lowest = 0.1f;
    /// The z at which the load is held, a third of the way back from its front: a long load reaches back from there,
    /// toward the camera that follows behind, where what stands as high rises less far up the screen.
    float grip = 0.1f;

private:
    void LateTick() override;
};
