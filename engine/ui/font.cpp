/*
 * Reads letter outlines through FreeType, scales them to ems and renders them as distance-field
 * bitmaps. Font caches a glyph's outline and advance on first request; the glyph can then sample
 * its own outline into a bitmap, whose inner loops are made shallower at the end. The vertical
 * reach of the letters is measured once, from bounds alone, without filling that cache. A separate
 * decoder splits UTF-8 text into the code points by which glyphs are looked up.
 */
#include "engine/ui/font.hpp"

#include "engine/core/assets.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

constexpr float TexelsPerEm = 48;
constexpr int CurveSteps = 4;
/// In ems: the furthest from the shape that a point inside a loop of a letter counts as.
constexpr float CounterDepth = 0.08f;

Vec2 PointOf(const FT_Vector* point)
{
    return {point->x, point->y};
}

/// In the font's own units.
Contours ShapeOf(FT_Outline& outline)
{
    // FreeType walks the outline through these callbacks, and a result other than 0 would stop the
    // walk. The shift and delta fields stay zero, so coordinates arrive unchanged.
    FT_Outline_Funcs steps{};
    steps.move_to = [](const FT_Vector* to, void* shape) {
        static_cast<Contours*>(shape)->MoveTo(PointOf(to));
        return 0;
    };
    steps.line_to = [](const FT_Vector* to, void* shape) {
        static_cast<Contours*>(shape)->LineTo(PointOf(to));
        return 0;
    };
    steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* shape) {
        static_cast<Contours*>(shape)->CurveTo(PointOf(control), PointOf(to), CurveSteps);
        return 0;
    };
    steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* shape) {
        static_cast<Contours*>(shape)->CurveTo(PointOf(first), PointOf(second), PointOf(to), 2 * CurveSteps);
        return 0;
    };
    Contours shape;
    FT_Outline_Decompose(&outline, &steps, &shape);
    return shape;
}

// Distances are positive outside the shape: 0 gives 128, `fieldReach` or more gives 0, and the
// same depth inside gives 255.
std::uint8_t LevelAt(float distance)
{
    return ToInt<std::uint8_t>(Clamp01(0.5f - distance / (2 * Glyph::fieldReach)) * 255 + 0.5f);
}

/// Makes an outline fill the loops of letters like "a" and "g" whole, instead of leaving a pinhole in each.
void ShallowCounters(Bitmap& field)
{
    Bitmap reached(field.width, field.height);
    // Floods from a corner through everything below the outline's level. The margin in FieldExtent
    // keeps that corner outside the letter. The bounds are tested on taking a point out, so
    // neighbours can be added unchecked, and an empty field ends at once.
    for (std::vector<glm::ivec2> open{{0, 0}}; !open.empty();) {
        const glm::ivec2 at = open.back();
        open.pop_back();
        const bool isInField = at.x >= 0 && at.y >= 0 && at.x < field.width && at.y < field.height;
        if (!isInField || *reached.At(at.x, at.y) || *field.At(at.x, at.y) >= LevelAt(0))
            continue;
        // All four channels are marked because the loop below compares the two bitmaps byte by
        // byte.
        std::fill_n(reached.At(at.x, at.y), 4, 1);
        open.insert(open.end(), {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}});
    }
    // What the flood missed is the letter itself or a loop inside it. The letter is at 128 or more
    // and keeps its value; only the deep points of a loop rise, to about 83.
    for (std::size_t i = 0; i < field.pixels.size(); ++i) {
        if (!reached.pixels[i])
            field.pixels[i] = std::max(field.pixels[i], LevelAt(CounterDepth));
    }
}

} // namespace

Rect Glyph::FieldExtent() const
{
    // Rounds outwards to whole texels, so that the bitmap's size is a whole number. A left edge at
    // 0.05 becomes -0.18 with the margin, which is -8.64 texels, and so moves to -9.
    return {glm::floor((shape.Extent().min - fieldReach) * TexelsPerEm) / TexelsPerEm,
            glm::ceil((shape.Extent().max + fieldReach) * TexelsPerEm) / TexelsPerEm};
}

Bitmap Glyph::DistanceField() const
{
    const Rect extent = FieldExtent();
    Bitmap field(RoundToInt(extent.Width() * TexelsPerEm), RoundToInt(extent.Height() * TexelsPerEm));
    const std::vector<float> distances =
        shape.SignedDistances(extent.min, 1 / TexelsPerEm, {field.width, field.height}, fieldReach);
    // The distances start at the extent's minimum, its bottom row, while the bitmap's row 0 takes
    // the last of them.
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x)
            std::fill_n(field.At(x, y), 4,
                        LevelAt(distances[static_cast<std::size_t>(field.height - 1 - y) * field.width + x]));
    }
    ShallowCounters(field);
    return field;
}

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;

    // This also discards the faces opened from the library, so `handle` needs no call of its own.
    ~Face() { FT_Done_FreeType(library); }
};

Font& Font::Get()
{
    return PerRun<Font>();
}

Font::Font() : face(std::make_unique<Face>())
{
    const std::string file = (Assets::DataFolder() / "fonts" / "Comfortaa-Bold.ttf").string();
    // The face is opened only if the library started. On a throw the `face` member is already
    // built, so its destructor still runs.
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0)
        throw ContentError(file + ": the font cannot be read");
}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character)
{
    // The entry exists before the outline is read, so a glyph that fails to load stays cached as
    // an empty shape with no advance and is not tried again. References to it survive later
    // insertions, as an unordered_map does not move its elements.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    const FT_UInt index = FT_Get_Char_Index(face->handle, character);
    glyph.isMissing = index == 0;
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_NO_SCALE) == 0) {
        // Unscaled loading gives the font's design units: at 1000 units to the em, an advance of
        // 600 becomes 0.6.
        const float emsPerUnit = 1.0f / face->handle->units_per_EM;
        glyph.shape.Append(ShapeOf(face->handle->glyph->outline), Vec2(emsPerUnit), {});
        glyph.advance = static_cast<float>(face->handle->glyph->advance.x) * emsPerUnit;
    }
    return glyph;
}

const Font::LineReach& Font::Reach()
{
    // The letters of the interface's languages: Latin with the accents of French, German, Spanish, Turkish and
    // Vietnamese, whose capitals stack two, and the Cyrillic of Russian and Ukrainian.
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {U'A', U'Z'}, {U'a', U'z'}, {0xC0, 0xFF}, {0x400, 0x45F}, {0x1EA0, 0x1EF9}};
    constexpr std::u32string_view Others = U"ĂăĐđĨĩŨũĞğİıŒœŞşƠơƯưҐґ";
    if (!reach) {
        // From the outlines' bounds alone: the letters themselves are made when a text first needs them.
        reach.emplace();
        const float emsPerUnit = 1.0f / face->handle->units_per_EM;
        const auto take = [&](char32_t letter) {
            const FT_UInt index = FT_Get_Char_Index(face->handle, letter);
            FT_BBox bounds;
            if (index == 0 || FT_Load_Glyph(face->handle, index, FT_LOAD_NO_SCALE) != 0 ||
                face->handle->glyph->outline.n_points == 0 ||
                FT_Outline_Get_BBox(&face->handle->glyph->outline, &bounds) != 0)
                return;
            reach->top = std::max(reach->top, static_cast<float>(bounds.yMax) * emsPerUnit);
            reach->bottom = std::min(reach->bottom, static_cast<float>(bounds.yMin) * emsPerUnit);
        };
        for (const auto& [first, last] : Ranges) {
            for (char32_t letter = first; letter <= last; ++letter)
                take(letter);
        }
        std::ranges::for_each(Others, take);
    }
    return *reach;
}

// The number of leading one bits in the first byte tells the length: none is ASCII, one is a stray
// continuation byte, two to four start a sequence. For C3 A9 the length is 2, the mask 1F leaves
// 3, and 3 << 6 | 29 gives E9, "é". At least one byte is taken, so a loop over the text ends.
char32_t TakeCharacter(std::string_view& text)
{
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, to be read as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}
