#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawn.hpp"

/// Looks along its object's +Z and fills the screen.
class Camera : public Drawn<Camera> {
public:
    float fieldOfView = 60; ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view, in metres.
    float nearClip = 0.3f;
    float farClip = 400;
    /// Tall Scenery that stands in the middle of the view within this many metres turns see-through, as does any that
    /// the camera brushes past.
    float clearDistance = 6.5f;

    /// The camera that is drawn with; null while none is active and enabled.
    static Camera* Main();

    /// Pixels from the bottom left, and in z the metres ahead of the camera: negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// From the world to the camera's own axes.
    Mat4 ViewMatrix() const;
    /// From the camera's axes to GL's clip space.
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
};
