#pragma once

#include "engine/core/math.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/ui/sprite.hpp"

#include <array>
#include <optional>
#include <unordered_map>

struct Glyph;

/// Finds room in the one texture of the interface for sprites and glyphs as they are first shown. It makes no GL
/// calls: what is new waits in `Uploads`. Regions are texture coordinates, `min` being that of the bottom left corner.
class Atlas {
public:
    static constexpr int width = 3040;
    static constexpr int height = 2560;

    struct Upload {
        glm::ivec2 position;
        /// Premultiplied.
        Bitmap bitmap;
    };

    /// Sprites get this share of the pixels that they ask for.
    explicit Atlas(float sharpness = 1) : sharpness(sharpness) {}

    /// Sharp when shown with this many pixels along its longer side. No sprite, or an unknown one, is plain white.
    Rect RegionOf(const Sprite& sprite, float pixels);
    Rect RegionOf(const Glyph& glyph);

    std::vector<Upload>& Uploads() { return uploads; }
    /// Something found no room, and its region is wrong. Start a new atlas.
    bool HasOverflowed() const { return overflowed; }

private:
    static constexpr std::array resolutions{32, 48, 64, 96, 128, 192, 256, 384};
    using Regions = std::array<std::optional<Rect>, resolutions.size()>;

    /// A row of bitmaps of about one height.
    struct Shelf {
        glm::ivec2 next;
        int height = 0;
    };

    Rect White();
    Rect AddSprite(const Sprite& sprite, int pixels);
    Rect Add(const Bitmap& premultiplied);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    float sharpness;
    std::unordered_map<std::string, Regions> pictures;
    std::unordered_map<std::string, Regions> models;
    std::unordered_map<const Glyph*, Rect> glyphs;
    std::optional<Rect> white;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
    bool overflowed = false;
};
