#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/rect_transform.hpp"

class Painter;

/// Something drawn in its object's rectangle while it is enabled. The fields of every graphic may be assigned at any
/// time: they are read when it is drawn.
class Graphic : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    Color color;
    /// Whether its rectangle takes the pointer, however transparent it is. On a world canvas it does so only for a
    /// button or another press handler on or above it.
    bool pointerTarget = true;
    /// Takes the pointer only where nothing else does, world canvases included.
    bool isBackdrop = false;

    /// Added to the object if it has none.
    RectTransform& Rectangle() const { return Owner().GetOrAdd<RectTransform>(); }
    /// Whether any of it can be seen: enabled, not faded out, and not wholly masked, off screen or out of range.
    virtual bool IsShown() const;

protected:
    void Wake() override { Rectangle(); }

private:
    friend class Painter;

    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};
