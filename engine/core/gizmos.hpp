#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <span>

/// Wire drawings for the authoring tool, in world space. Call them from Component::DrawGizmos.
namespace Gizmos {

struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
};

void Line(Vec3 from, Vec3 to, Color color);
void WireSphere(Vec3 center, float radius, Color color);
void WireBox(Vec3 center, Vec3 size, Color color, Quat rotation = {});

/// What has been drawn for this frame.
std::span<const Segment> Segments();
void Clear();

} // namespace Gizmos
