#pragma once

#include "engine/core/single_instance.hpp"
#include "player/character/player_input.hpp"

class Button;
class FloatingJoystick;

/// Remembers a click of the button on its object until the character has had a frame to act on it.
class JumpButton : public Component {
public:
    bool WasPressed() const { return wasPressed; }
    void ResetState() { wasPressed = false; }

private:
    void Wake() override;

    bool wasPressed = false;
};

/// The on-screen joystick and jump button. Both are hidden on a device that is not mobile.
class MobileInput : public Component, public IInput, public SingleInstance<MobileInput> {
public:
    /// Before the player, who takes the instance when waking.
    static constexpr int ExecutionOrder = -10;

    Ref<FloatingJoystick> joystick;
    Ref<JumpButton> jumpButton;

    Vec2 GetMovementInput() const override;
    bool IsJumpPressed() const override;
    /// Forgets the jump. The camera reads its own drags.
    void UpdateCamera(Object& cameraTransform) override;

private:
    void Wake() override;
};
