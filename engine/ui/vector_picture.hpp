#pragma once

#include "engine/core/color.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/ui/contours.hpp"
#include "engine/ui/rect_transform.hpp"

#include <string_view>

class Data;

/// A sprite described as layers of vector shapes. content/sprites/README.md explains every field.
struct VectorPicture {
    struct Layer {
        /// When empty, the shape is `box` with its corners rounded by `radius`.
        Contours contours;
        Rect box;
        float radius = 0;

        std::vector<Color> fill{Colors::White};
        bool radial = false;
        float stroke = 0;
        float grow = 0;
        float edge = 0;
        float blur = 0;
        float rotate = 0;
        int repeat = 1;
        bool clip = false;
        bool erase = false;

        static Layer Read(const Data& data);
    };

    Vec2 size{100, 100};
    Padding border;
    float outline = 0;
    Color ink = Color::Hex(0x1D1A38);
    float turn = 0;
    std::vector<Layer> layers;

    /// Null when there is none. The first call reads all of content/sprites/, and may throw a ContentError.
    static const VectorPicture* Find(std::string_view name);

    /// With this many pixels along its longer side.
    Bitmap Rasterize(int pixels) const;
};
