/*
 * Turns a press into a screen point and a screen point into a spot on the ground; the two steps
 * share no state, so either can be used alone.
 */
#include "services/interaction/ground_tap.hpp"

#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"

namespace {

constexpr float Reach = 250;
// The upward part of a unit normal: 1 on a flat floor, 0 on a wall.
constexpr float MinimumNormalY = 0.55f;

bool IsOverInterface(int pointerId)
{
    const EventSystem* events = EventSystem::Current();
    return events && events->IsPointerOverInterface(pointerId);
}

} // namespace

std::optional<Vec2> GroundTap::FreshPress()
{
    if (const auto touches = Input::Touches(); !touches.empty()) {
        // Further fingers are ignored, and while any touch exists the mouse is not asked.
        const Touch& first = touches.front();
        if (first.phase == TouchPhase::Began && !IsOverInterface(first.fingerId))
            return first.position;
    } else if (Input::WasPressed(MouseButton::Left) && !IsOverInterface(Pointer::mouse)) {
        return Input::MousePosition();
    }
    return std::nullopt;
}

std::optional<RaycastHit> GroundTap::GroundAt(Vec2 screenPoint, const Camera* camera, LayerMask mask)
{
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), Reach, mask, Triggers::Ignore);
    // A first hit that is too steep ends the search; ground behind it is not tried.
    return hit && hit->normal.y >= MinimumNormalY ? hit : std::nullopt;
}
