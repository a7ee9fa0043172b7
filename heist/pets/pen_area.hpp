#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

class BoxCollider;
class Object;

/// The ground on which the pets of one pen roam: the footprint of a box along the world's axes.
struct PenArea {
    Ref<Object> pen;
    /// Without it the area shrinks to the pen's own position, and contains nothing.
    Ref<BoxCollider> box;
    /// Metres that pets keep from the edges.
    float inset = 0;

    /// Edges included; height and inset are ignored.
    bool ContainsXZ(Vec3 point) const;
    /// Both keep the inset. Where the box is too narrow for that, they give its centre line.
    Vec3 RandomPoint(float y) const;
    Vec3 Confine(Vec3 point) const;
};
