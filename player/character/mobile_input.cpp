/*
 * Feeds the character from the touch controls. A click raises a flag that stays up until
 * UpdateCamera lowers it, so the jump must be read before the camera step of the same frame.
 */
#include "player/character/mobile_input.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/floating_joystick.hpp"
#include "sdk/tovask_sdk.hpp"

void JumpButton::Wake()
{
    Owner().GetOrAdd<Button>().Clicked.Subscribe(*this, [this] { wasPressed = true; });
}

void MobileInput::Wake()
{
    if (!ClaimInstance())
        return;
    const bool isMobile = TovaskSDK::Device().IsMobile();
    joystick->Owner().SetActive(isMobile);
    jumpButton->Owner().SetActive(isMobile);
}

Vec2 MobileInput::GetMovementInput() const
{
    return joystick->Direction();
}

bool MobileInput::IsJumpPressed() const
{
    return jumpButton->WasPressed();
}

void MobileInput::UpdateCamera(Object& /*cameraTransform*/)
{
    jumpButton->ResetState();
}
