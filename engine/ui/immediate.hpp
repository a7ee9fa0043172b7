#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/sprite.hpp"

#include <string_view>

/// Boxes and buttons that need no objects, drawn over all canvases for the one frame in which they are asked for.
/// Call these from `DrawImmediate`. They read the input directly, so they work with no event system.
namespace Immediate {

/// In screen pixels from the top left, unlike everything else.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Area&) const = default;
};

struct Style {
    Color background = Colors::Clear;
    /// Sliced, and tinted with `background`; without one the box is a plain rectangle.
    Sprite sprite;
    Color textColor;
    /// In pixels. The text wraps.
    int fontSize = 24;
    Vec2 alignment = Anchor::Center;
    Padding padding;
};

void Box(const Area& area, std::string_view text, const Style& style);
/// True in the frame in which a pointer that was pressed inside it lifts inside it.
bool Button(const Area& area, std::string_view text, const Style& style);
/// Turned clockwise about its middle.
void Picture(const Area& area, const Sprite& sprite, float degrees = 0);

} // namespace Immediate
