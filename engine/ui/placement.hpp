#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/affine.hpp"

#include <functional>

class Graphic;
class Object;
struct CanvasView;

/// All that an object of a canvas inherits from its ancestors. Drawing and the pointer both go by it, so they agree.
struct Placement {
    Affine toCanvas;
    /// In canvas units.
    Rect clip{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
    /// Its alpha is that of the canvas groups.
    Color tint;
    bool isGrey = false;
    bool blocksPointer = true;

    /// Of an object on the view's canvas.
    static Placement Of(const Object& object, const CanvasView& view);

    /// False if the rectangle is wholly masked, scaled to nothing, or in the world and seen from behind.
    bool Shows(const Rect& rect, const CanvasView& view) const;
};

enum class Purpose {
    /// Skips what has faded out, and applies the looks of buttons.
    Drawing,
    /// Skips what lets the pointer through.
    Pointing,
};

using GraphicVisitor = std::function<void(const Graphic& graphic, const Rect& rect, const Placement& placement)>;

/// Visits the enabled graphics that the canvas shows, back to front. Canvases inside it are not its own.
void VisitGraphics(const CanvasView& view, Purpose purpose, const GraphicVisitor& visit);
