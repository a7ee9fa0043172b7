#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

#include <optional>

/// Points of a rectangle as fractions of it, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Anchor

/// Margins inside a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float margin) { return {margin, margin, margin, margin}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Makes its object a rectangle of the interface, anchored in its parent's rectangle, and keeps the object's local
/// position at the pivot. Moving the object directly moves the anchored position with it. A new one is 100 by 100,
/// with anchors and pivot in the middle. Lengths are in canvas units, Y up.
///
///     RectTransform::Create("Close", window).Place(Anchor::TopRight, {-44, -44}, {64, 64}).Owner().Add<Image>();
class RectTransform final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Raised when the size of a woken rectangle has changed.
    Event<> Resized;

    /// A new child object that is a rectangle.
    static RectTransform& Create(std::string name, Object& parent);

    /// Gives it this size, with its pivot at `position` from one point of the parent.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 newSize, Vec2 newPivot = Anchor::Center);
    /// Ties its bottom left and top right corners to two points of the parent, at these offsets from them.
    RectTransform& Stretch(Vec2 minAnchor, Vec2 maxAnchor, Vec2 minOffset = {}, Vec2 maxOffset = {});
    /// Covers the parent but for a margin all round.
    RectTransform& Fill(float inset = 0) { return Stretch(Vec2(0), Vec2(1), Vec2(inset), Vec2(-inset)); }

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// With the object's local Z.
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), Owner().LocalPosition().z}; }
    /// How much larger it is than the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    /// From the lower anchor to the bottom left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    /// From the upper anchor to the top right corner.
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    Vec2 Size() const;
    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;

    // These two keep the anchored position and the size delta, so the rectangle moves.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 value);

    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredPosition3D(Vec3 value);
    void SetSizeDelta(Vec2 value);
    void SetSize(Vec2 value);
    void SetOffsetMin(Vec2 value) { Stretch(anchorMin, anchorMax, value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { Stretch(anchorMin, anchorMax, OffsetMin(), value); }

    // Screen points are in pixels. A world canvas is seen through the main camera. Both are empty outside a canvas
    // and behind the camera.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec2> LocalToScreen(Vec2 localPoint) const;
    std::optional<Vec2> CenterOnScreen() const { return LocalToScreen(LocalRect().Center()); }

private:
    void Wake() override;
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    void Resolve();

    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // As of the last Resolve. A local position other than `drivenPosition` means the object was moved directly.
    Rect resolved;
    Vec2 anchorPoint;
    Vec2 drivenPosition;
};
