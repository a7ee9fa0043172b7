#pragma once

#include "engine/ui/image.hpp"

/// Appends the quads that cover a rectangle with a sprite in the ways an image can.
class ImageMesher {
public:
    ImageMesher(UiMesh& mesh, const Sprite& sprite, Color color);

    /// The largest rectangle of the sprite's proportions in the middle of this one.
    Rect FitInto(const Rect& rect) const;
    bool HasBorder() const { return border.Total() != Vec2(0); }

    void Simple(const Rect& rect) { Part(rect, {Vec2(0), Vec2(1)}); }
    void Sliced(const Rect& rect, float scale);
    void Tiled(const Rect& rect, float scale);
    void Filled(const Rect& rect, FillMethod method, float amount, float scale);

    /// The longer side of the whole sprite, in the mesh's units, as it was last laid on.
    float SpriteLength() const { return spriteLength; }

private:
    /// The share of the sprite that lies over this share of the rectangle.
    void Part(const Rect& rect, const Rect& share);
    void Quad(const Rect& rect, const Rect& uv);
    void Sector(const Rect& rect, float amount, bool clockwise);

    UiMesh& mesh;
    Color color;
    Vec2 size{100, 100};
    Padding border;
    float spriteLength = 0;
};
