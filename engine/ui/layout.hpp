#pragma once

#include "engine/ui/rect_transform.hpp"

/// Base of what places or sizes rectangles by itself. Layouts settle at the end of every frame (on a world canvas:
/// whenever it is in sight), so their fields may be assigned at any time.
class LayoutController : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Settles every layout on and below the object now, for code that needs the places in the same frame.
    static void Rebuild(Object& root);
    /// The engine's side: settles every layout that is not on a world canvas.
    static void SettleScreen();

protected:
    enum Axis { Horizontal, Vertical };

private:
    void OnEnabled() override;

    /// Widths are all settled before any height, as the height of a text or a grid depends on its width.
    virtual void Arrange(RectTransform& own, int axis) = 0;
    static void ArrangeObject(Object& object, int axis);
    static void ArrangeTree(Object& object, int axis);
};

/// What its object asks of the layout around it. A negative length asks nothing.
class LayoutElement final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Its share of the room left over along a list that controls its length.
    float flexible = 0;
    bool ignoreLayout = false;
};

/// Places the active children of its object.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    /// One of the `Anchor` points: where the children gather when there is room to spare.
    Vec2 alignment = Anchor::TopLeft;

    /// The length that would hold all children, padding included.
    virtual float ContentLength(const RectTransform& own, int axis) const = 0;
};

enum class ListDirection { LeftToRight, TopToBottom };

/// A row or a column.
class ListLayout final : public LayoutGroup {
public:
    ListDirection direction = ListDirection::TopToBottom;
    float spacing = 0;
    /// Along the list: children get their preferred length instead of keeping their own.
    bool controlLength = false;
    /// Across the list: children are stretched over it instead of keeping their own breadth.
    bool stretchAcross = false;

    float ContentLength(const RectTransform& own, int axis) const override;

private:
    void Arrange(RectTransform& own, int axis) override;

    int MainAxis() const { return direction == ListDirection::LeftToRight ? Horizontal : Vertical; }
    float LengthOf(const RectTransform& child, int axis) const;
};

/// Rows of equal cells, filled from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit the width.
    int columns = 0;

    float ContentLength(const RectTransform& own, int axis) const override;

private:
    void Arrange(RectTransform& own, int axis) override;

    int ColumnsIn(const RectTransform& own) const;
};

/// Gives its rectangle the size that the layout group or the text on the same object prefers.
class SizeFitter final : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = true;

private:
    void Arrange(RectTransform& own, int axis) override;
};
