#pragma once

#include "engine/ui/pointer.hpp"
#include "engine/ui/rect_transform.hpp"

/// Moves its content behind a viewport, by dragging and by the wheel, with a glide and springy ends. It runs on real
/// time. A drag may start on any graphic on or below its object that takes the pointer, buttons included.
class ScrollView final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Usually has a RectMask. Without one, the content's parent.
    Ref<RectTransform> viewport;
    /// A child of the viewport. When it is the smaller of the two, it rests at the top left.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units to a notch of the wheel.
    float wheelStep = 90;

    /// How far the content has been moved left and up from its start.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// Jumps there, or as near as the ends allow, and stops. Zero is the top left.
    void ScrollTo(Vec2 offset);
    /// Scrolls as little as brings this part of the content into view.
    void Reveal(const RectTransform& item);
    void StopMovement() { velocity = {}; }

private:
    friend class EventSystem;

    void OnDisabled() override;
    void LateTick() override;

    /// False if another pointer has it already.
    bool BeginDrag(const Pointer& pointer);
    void Drag(const Pointer& pointer);
    void EndDrag() { isDragged = false; }
    void TurnWheel(float notches);

    const RectTransform* Window() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    void MoveTo(Vec2 offset);

    bool isDragged = false;
    Vec2 grabPoint;
    Vec2 grabOffset;
    Vec2 lastOffset;
    Vec2 velocity;
};
