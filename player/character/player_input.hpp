#pragma once

#include "engine/core/math.hpp"

class Object;

/// What the player character is steered by.
class IInput {
public:
    virtual ~IInput() = default;

    /// X sideways and Y forward, each from -1 to 1.
    virtual Vec2 GetMovementInput() const = 0;
    virtual bool IsJumpPressed() const = 0;
    /// Last thing in the character's frame.
    virtual void UpdateCamera(Object& cameraTransform) = 0;
};

/// The movement keys, Space, and the mouse while its right button is held.
class PCInput final : public IInput {
public:
    Vec2 GetMovementInput() const override;
    bool IsJumpPressed() const override;
    void UpdateCamera(Object& cameraTransform) override;
};
