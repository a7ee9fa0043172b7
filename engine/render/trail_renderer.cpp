#include "engine/render/trail_renderer.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

namespace {

constexpr float PointSpacing = 0.3f;
/// Metres in one frame, more than anything runs.
constexpr float TeleportDistance = 15;

} // namespace

void TrailRenderer::OnEnabled()
{
    Drawn::OnEnabled();
    Clear();
}

void TrailRenderer::LateTick()
{
    const Point head{Owner().Position(), Time::Now()};
    if (!points.empty() && Distance(points.back().position, head.position) > TeleportDistance)
        Clear();
    points.erase(points.begin(),
                 std::ranges::find_if(points, [&](const Point& point) { return head.time - point.time < seconds; }));

    // The last point rides along with the object until it is far enough from the one before to be left behind.
    if (points.size() >= 2 && Distance(points.back().position, points[points.size() - 2].position) < PointSpacing)
        points.back() = head;
    else
        points.push_back(head);
}
