#pragma once

#include "engine/physics/physics.hpp"

class Camera;

/// Placing things by tapping the world.
namespace GroundTap {

/// The screen point of a press that began in this frame and not on the interface: the first touch if there is any,
/// else the left mouse button.
std::optional<Vec2> FreshPress();

/// The ground seen at a screen point: the first solid thing within 250 m, unless it is steeper than about 57 degrees.
/// A null camera stands for the main one.
std::optional<RaycastHit> GroundAt(Vec2 screenPoint, const Camera* camera = nullptr, LayerMask mask = AllLayers);

} // namespace GroundTap
