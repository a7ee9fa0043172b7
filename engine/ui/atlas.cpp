/*
 * Turns sprites and glyphs into bitmaps when they are first asked for, places them on shelves in
 * one texture and remembers the region of each. A lookup that misses goes through AddSprite or
 * straight to Add, which reserves room, queues the bitmap for upload and returns its texture
 * coordinates. Failures are remembered too: after an overflow the empty region stays in the cache.
 */
#include "engine/ui/atlas.hpp"

#include "engine/core/log.hpp"
#include "engine/render/icon.hpp"
#include "engine/render/model.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/vector_picture.hpp"

namespace {

constexpr int ShelfStep = 16;
/// A window full of icons must fit the atlas on any screen.
constexpr float MaxIconPixels = 256;

Bitmap Premultiplied(Bitmap bitmap)
{
    // Alpha stays as it is and colours round down: 200 at alpha 128 becomes 25600 / 255 = 100.
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel)
            bitmap.pixels[channel] = static_cast<std::uint8_t>(bitmap.pixels[channel] * bitmap.pixels[i + 3] / 255);
    }
    return bitmap;
}

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour in the atlas.
Bitmap WithMargin(const Bitmap& bitmap)
{
    Bitmap larger(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < larger.height; ++y) {
        // The clamp repeats the first and last rows, which fills the corners as well.
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::copy_n(bitmap.At(0, row), 4, larger.At(0, y));
        std::copy_n(bitmap.At(0, row), 4 * bitmap.width, larger.At(1, y));
        std::copy_n(bitmap.At(bitmap.width - 1, row), 4, larger.At(larger.width - 1, y));
    }
    return larger;
}

} // namespace

Rect Atlas::RegionOf(const Sprite& sprite, float pixels)
{
    if (!sprite)
        return White();
    const bool isIcon = sprite.From() == Sprite::Source::Model;
    if (isIcon)
        pixels = std::min(pixels, MaxIconPixels);
    // Takes the smallest resolution that suffices, or else the largest there is: 100 pixels at
    // sharpness 1 pass 32, 48, 64 and 96 and end at 128.
    std::size_t level = 0;
    while (level + 1 < resolutions.size() && static_cast<float>(resolutions[level]) < pixels * sharpness)
        ++level;
    auto& region = (isIcon ? models : pictures)[sprite.Name()][level];
    if (!region)
        region = AddSprite(sprite, resolutions[level]);
    return *region;
}

Rect Atlas::RegionOf(const Glyph& glyph)
{
    const auto [entry, isNew] = glyphs.try_emplace(&glyph);
    if (isNew)
        entry->second = Add(glyph.DistanceField());
    return entry->second;
}

Rect Atlas::White()
{
    if (!white) {
        Bitmap texel(1, 1);
        std::ranges::fill(texel.pixels, 255);
        const Vec2 middle = Add(texel).Center();
        // Both corners are the texel's centre, so a quad of any size samples nothing but white.
        white = {middle, middle};
    }
    return *white;
}

Rect Atlas::AddSprite(const Sprite& sprite, int pixels)
{
    if (!sprite.Exists()) {
        Log::Error("There is no sprite named \"{}\".", sprite.Name());
        return White();
    }
    return Add(Premultiplied(sprite.From() == Sprite::Source::Model
                                 ? RenderIcon(Model::Get(sprite.Name()), pixels)
                                 : VectorPicture::Find(sprite.Name())->Rasterize(pixels)));
}

Rect Atlas::Add(const Bitmap& premultiplied)
{
    const glm::ivec2 size(premultiplied.width, premultiplied.height);
    const std::optional<glm::ivec2> position = Reserve(size + 2);
    if (!position) {
        overflowed = true;
        return {};
    }
    uploads.push_back({*position, WithMargin(premultiplied)});
    // The bottom left corner has the larger y: 32 by 32 pixels reserved at (0, 0) span (1, 33) to
    // (33, 1) in texels, which leaves the margin out.
    const Vec2 topLeft(*position + 1);
    const Vec2 texels(width, height);
    return {(topLeft + Vec2(0, size.y)) / texels, (topLeft + Vec2(size.x, 0)) / texels};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size)
{
    // Rounded up so that similar heights share a shelf: 34 becomes 48.
    const int shelfHeight = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& other) { return other.height == shelfHeight && other.next.x + size.x <= width; });
    if (shelf == shelves.end()) {
        // A new shelf begins where the last one ends, so the shelves must stay in order from the
        // top.
        const int y = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (y + shelfHeight > height)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {{0, y}, shelfHeight});
    }
    const glm::ivec2 position = shelf->next;
    shelf->next.x += size.x;
    return position;
}
