/*
 * Reads keyboard and mouse afresh at each call and keeps no state between frames.
 */
#include "player/character/player_input.hpp"

#include "engine/core/object.hpp"
#include "engine/platform/input.hpp"

namespace {

constexpr float DegreesPerMouseUnit = 3;

} // namespace

Vec2 PCInput::GetMovementInput() const
{
    return {Input::Axis(InputAxis::Horizontal), Input::Axis(InputAxis::Vertical)};
}

bool PCInput::IsJumpPressed() const
{
    return Input::WasPressed(Key::Space);
}

void PCInput::UpdateCamera(Object& cameraTransform)
{
    if (!Input::IsHeld(MouseButton::Right))
        return;
    const Quat yaw = AngleAxis(DegreesPerMouseUnit * Input::Axis(InputAxis::MouseX), WorldUp);
    const Quat pitch = AngleAxis(DegreesPerMouseUnit * Input::Axis(InputAxis::MouseY), -WorldRight);
    // Yaw multiplies from the left, about the world's up axis, and pitch from the right, about the
    // camera's own side axis. The other way round, the horizon would tilt as the two add up.
    cameraTransform.SetRotation(yaw * cameraTransform.Rotation() * pitch);
}
