#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/pointer.hpp"

/// Clicked through any graphic on or below its object that takes the pointer. Its looks apply to all that is drawn
/// there and touch no colour or scale, so they never fight a tween.
class Button final : public Component, public IPressHandler {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    Event<> Clicked;

    bool interactable = true;
    float pressedScale = 0.94f;
    Color pressedTint{0.86f, 0.86f, 0.86f, 1};
    /// Whether it turns grey while `interactable` is false.
    bool greyWhenDisabled = true;

    /// `interactable`, and no canvas group says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressCount > 0 && !pointerLeft && interactable; }
    /// Raises Clicked if the button is active, enabled and interactable.
    void Click();

private:
    void OnEnabled() override { pressCount = 0; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerExit(const Pointer&) override { pointerLeft = true; }
    void OnPointerUp(const Pointer&) override { pressCount = std::max(pressCount - 1, 0); }
    void OnPointerClick(const Pointer&) override { Click(); }

    int pressCount = 0;
    bool pointerLeft = false;
};
