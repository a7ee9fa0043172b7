/*
 * Works out the camera's place anew in each late tick from yaw, pitch and distance. A guided turn,
 * a finger or the mouse changes the angles first, in this order of precedence, and the pitch is
 * clamped after that whatever the source. Shaking moves only the position and leaves the angles
 * alone, so it adds up to no drift. OrbitToward and Shake merely set state that the following
 * ticks use up.
 */
#include "player/character/camera_orbit.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/event_system.hpp"
#include "sdk/tovask_sdk.hpp"

namespace {

constexpr float DegreesPerPixel = 0.3f;

bool StartsCameraDrag(const Touch& touch)
{
    if (touch.phase != TouchPhase::Began || touch.position.x <= Screen::Size().x / 2)
        return false;
    // Without an event system no touch counts as being on the interface.
    const EventSystem* events = EventSystem::Current();
    return !events || !events->IsPointerOverInterface(touch.fingerId);
}

} // namespace

void CameraOrbit::LateTick()
{
    if (!target)
        return;
    if (guidedOrbit.IsRunning())
        FollowGuidedOrbit();
    else if (TovaskSDK::Device().IsMobile())
        FollowFinger();
    else
        FollowMouse();
    pitch = std::clamp(pitch, minY, maxY);

    const Vec3 lookPoint = target->Position() + WorldUp * offset.y;
    // Steps back from the point looked at, against the view direction. At pitch 20 and distance 5
    // that is about 4.7 horizontally and 1.7 vertically.
    Owner().SetPosition(lookPoint - Euler(pitch, yaw, 0) * WorldForward * distance + AdvanceShake());
    Owner().LookAt(lookPoint);
}

void CameraOrbit::FollowGuidedOrbit()
{
    const Vec2 angles = Lerp(guidedOrbitStart, guidedOrbitTarget, guidedOrbit.Advance(Time::RealDelta()));
    yaw = angles.x;
    pitch = angles.y;
}

void CameraOrbit::FollowMouse()
{
    if (!Input::IsHeld(MouseButton::Right))
        return;
    yaw += Input::Axis(InputAxis::MouseX) * xSpeed * Time::Delta();
    pitch -= Input::Axis(InputAxis::MouseY) * ySpeed * Time::Delta();
}

void CameraOrbit::FollowFinger()
{
    const auto touches = Input::Touches();
    const auto held = std::ranges::find(touches, cameraTouchId, &Touch::fingerId);
    // A finger that has only just come down is a new one with the id of one that lifted during a guided turn.
    if (held != touches.end() && (held->phase == TouchPhase::Moved || held->phase == TouchPhase::Stationary)) {
        yaw += held->delta.x * DegreesPerPixel;
        pitch -= held->delta.y * DegreesPerPixel;
        return;
    }
    // The tick that picks a finger only notes its id; turning starts with its later movement. With
    // no candidate the old id is forgotten.
    const auto next = std::ranges::find_if(touches, StartsCameraDrag);
    cameraTouchId = next != touches.end() ? next->fingerId : NoFinger;
}

void CameraOrbit::OrbitToward(const Object* worldPoint, float duration, float targetPitch)
{
    const auto heading = GuidedTurn::Heading(target, worldPoint);
    if (!heading)
        return;
    guidedOrbit.Start(duration);
    guidedOrbitStart = {yaw, pitch};
    // Adds the short difference to the unwrapped yaw: from 350 to a heading of 10 the target is
    // 370, so the blend turns by 20 degrees and not back by 340.
    guidedOrbitTarget = {yaw + DeltaAngle(yaw, std::atan2(heading->x, heading->z) * RadiansToDegrees),
                         std::clamp(targetPitch, minY, maxY)};
}

void CameraOrbit::Shake(float duration, float intensity)
{
    // Also keeps the duration above 0, as AdvanceShake divides by it.
    if (duration > 0 && intensity > 0)
        shake = {std::max(shake.timeRemaining, duration), duration, std::max(shake.intensity, intensity)};
}

Vec3 CameraOrbit::AdvanceShake()
{
    if (shake.timeRemaining <= 0)
        return {};
    shake.timeRemaining = std::max(0.0f, shake.timeRemaining - Time::RealDelta());
    const Vec3 jolt = Random::InsideUnitSphere() * shake.intensity * (shake.timeRemaining / shake.duration);
    // Clears the old intensity, which would otherwise carry over into the next shake through the
    // maximum taken in Shake.
    if (shake.timeRemaining <= 0)
        shake = {};
    return jolt;
}
