#pragma once

#include "engine/core/math.hpp"

#include <array>

class Camera;

/// What a camera can see, out to a distance.
class ViewVolume {
public:
    ViewVolume(const Camera& camera, float reach);

    Vec3 Eye() const { return eye; }
    /// From the point towards the viewer; of no set length.
    Vec3 ToEye(Vec3 point) const { return orthographic ? -forward : eye - point; }
    /// It may say yes for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;
    /// Whether the box is in the middle of the view, within the distance that the camera keeps clear.
    bool IsBlockedBy(const Bounds& bounds) const;
    /// The share of the screen's height that a length takes up at the point.
    float ScreenShare(float metres, Vec3 point) const;

private:
    std::array<Vec4, 6> planes;
    Vec3 eye;
    Vec3 forward;
    bool orthographic;
    float zoom;
    float clearDistance;
};
