#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <optional>
#include <string_view>
#include <vector>

struct Glyph;

/// All that decides where the glyphs of a text go.
struct TextFormat {
    Vec2 box;
    float fontSize = 24;
    /// Below `fontSize` if the text may shrink to fit the box.
    float minFontSize = 24;
    float lineSpacing = 1;
    Vec2 alignment;
    bool wrap = false;
    /// In ems: how far the painted letters reach past their glyphs' shapes. What shrinks to fit keeps them inside the
    /// box, but for the edge it is aligned to, so that an accent over a capital or a descender stays in its place; and
    /// lines are set far enough apart for them not to touch.
    float inkSide = 0;
    float inkUp = 0;
    float inkDown = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    /// On the baseline, from the bottom left of the box.
    Vec2 origin;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// A text with markup, set in the interface font. Blanks have no glyph here.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float fontSize = 0;
    Vec2 size;
    int lineCount = 0;
    bool overflows = false;

    /// Replaces the layout, reusing its memory.
    void Set(std::string_view markup, const TextFormat& format);
};

/// The least height of a box in which one line, set in its middle, keeps its full font size: as much room above its
/// capitals as the tallest accents take, and as much below them, with the ink that the look adds.
float SingleLineRoom(float fontSize, float inkUp, float inkDown);
