#pragma once

#include "engine/core/color.hpp"

#include <optional>

/// Colours of the four corners of every letter. They multiply the text's own colour.
struct TextGradient {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    static constexpr TextGradient Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }

    bool operator==(const TextGradient&) const = default;
};

/// How letters are painted. Lengths are fractions of the font size.
struct TextLook {
    bool bold = false;
    /// Up to 0.18; 0.11 is chunky.
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x1D1A38);
    /// How much further the outline reaches below the letters, like a shadow.
    float outlineDrop = 0;
    std::optional<TextGradient> gradient;

    /// How far painted letters reach past the shapes of their glyphs, in ems.
    struct Reach {
        float side = 0;
        float up = 0;
        float down = 0;
    };
    Reach InkReach() const
    {
        const float fattening = bold ? 0.026f : 0.008f;
        return {fattening + outlineWidth + outlineDrop / 2, fattening + outlineWidth,
                fattening + outlineWidth + outlineDrop};
    }
};
