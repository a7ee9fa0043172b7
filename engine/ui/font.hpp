#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/ui/contours.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

/// Lengths are in ems, from the origin on the baseline.
struct Glyph {
    /// How far from the shape the distance field reaches.
    static constexpr float fieldReach = 0.23f;

    Contours shape;
    float advance = 0;
    bool isMissing = false;

    /// What DistanceField covers.
    Rect FieldExtent() const;
    /// In every channel: one half on the outline, falling to 0 at `fieldReach` outside it.
    Bitmap DistanceField() const;
};

/// The one font of the interface. Glyphs are read when first asked for, and stay where they are for the run.
class Font {
public:
    /// Throws a ContentError when the file cannot be read.
    static Font& Get();

    Font();
    ~Font();

    const Glyph& GlyphOf(char32_t character);
    float CapitalHeight() { return GlyphOf('H').shape.Extent().max.y; }

    /// How far above and below the baseline the letters of the interface's languages reach: the accents stacked over
    /// a Vietnamese capital, a descender. Whatever a line says, its letters stay within these.
    struct LineReach {
        float top = 0;
        float bottom = 0;
    };
    const LineReach& Reach();

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::optional<LineReach> reach;
};

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
