/*
 * Turns a camera into six planes that face inward, and answers what it sees, what stands in its
 * way and how large things look.
 */
#include "engine/render/view_volume.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"

ViewVolume::ViewVolume(const Camera& camera, float reach)
    : eye(camera.Owner().Position()), forward(camera.Owner().Forward()), orthographic(camera.orthographic),
      zoom(camera.ProjectionMatrix()[1][1] / 2), clearDistance(camera.clearDistance)
{
    const Mat4 rows = glm::transpose(camera.ViewProjectionMatrix());
    // The plane's value is the reach less the depth along the view, so it turns negative beyond
    // the reach.
    const Vec4 far(-forward, glm::dot(forward, eye) + std::min(reach, camera.farClip));
    planes = {rows[3] + rows[2], far, rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool ViewVolume::Touches(const Bounds& bounds) const
{
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    // Tests the box's corner furthest along each plane's normal; the box is out only if that one
    // is behind.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0; });
}

bool ViewVolume::IsBlockedBy(const Bounds& bounds) const
{
    constexpr float Step = 1;         // Metres between probes, and the room each one wants.
    constexpr float ElbowRoom = 2.2f; // Metres from the eye within which a thing fills much of the view, even aside.
    const float distance = Distance(bounds.ClosestPoint(eye), eye);
    if (distance > clearDistance)
        return false;
    if (distance < ElbowRoom)
        return true;
    // Probes along the line of sight catch boxes that are near it but beyond elbow room.
    for (int i = 0; i <= ToInt(clearDistance / Step); ++i) {
        const Vec3 probe = eye + forward * (static_cast<float>(i) * Step);
        if (Distance(bounds.ClosestPoint(probe), probe) < Step / 2)
            return true;
    }
    return false;
}

float ViewVolume::ScreenShare(float metres, Vec3 point) const
{
    // With a 90 degree view zoom is 0.5, so 1 m seen from 10 m takes 0.05.
    return metres * zoom / (orthographic ? 1 : std::max(Distance(point, eye), 0.01f));
}
