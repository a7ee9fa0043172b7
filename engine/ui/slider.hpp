#pragma once

#include "engine/ui/pointer.hpp"

class RectTransform;

/// A value from 0 to 1, shown from left to right. With `interactable` off it is a progress bar.
class Slider final : public Component, public IPressHandler {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    Event<float> ValueChanged;

    /// Stretched over the value's share of its parent. If it is a filled image, its fill amount is set instead.
    Ref<RectTransform> fill;
    /// Optional: anchored at the value's place along its parent.
    Ref<RectTransform> handle;
    bool interactable = true;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

private:
    void OnEnabled() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
    bool KeepsPointer() const override { return interactable; }

    float value = 0;
};
