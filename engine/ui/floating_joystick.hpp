#pragma once

#include "engine/ui/pointer.hpp"

#include <optional>

class RectTransform;

/// A stick that appears under the first finger to come down in its object's rectangle. That area counts as interface,
/// but yields to everything else that takes the pointer, prompts in the world included.
class FloatingJoystick final : public Component, public IPressHandler {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// A child with its pivot in the middle. Half its width is full deflection. It rests where it was authored.
    Ref<RectTransform> background;
    /// A child of the background, anchored at its middle.
    Ref<RectTransform> handle;
    /// How visible the stick is at rest.
    float restingAlpha = 0.55f;

    /// Of length 0 to 1.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }

private:
    void Wake() override;
    void OnDisabled() override { Release(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool KeepsPointer() const override { return true; }

    void Release();

    std::optional<int> heldBy;
    Vec2 restingPosition;
    Vec2 direction;
};
