#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// The way a filled image grows. The radial ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

enum class ImageMaterial {
    Plain,
    /// Drifting bands of colour, laid across the image by the third and fourth texture coordinates, which a mesh
    /// effect sets to run from 2 to 3. Without them the whole image cycles through the colours.
    Rainbow,
};

struct UiVertex {
    Vec2 position; ///< In the image's own space.
    Vec4 uv;       ///< The first two run from 0 to 1 across the sprite; the others are 0 unless an effect sets them.
    Color color;
};

/// Four vertices to a quad, counter-clockwise.
using UiMesh = std::vector<UiVertex>;

/// Shows a sprite tinted by its colour, or without a sprite a plain rectangle.
class Image final : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    ImageMaterial material = ImageMaterial::Plain;
    /// Simple and filled: keeps the sprite's proportions, centred in the rectangle. No sprite then shows nothing.
    bool preserveAspect = false;
    /// Enlarges or shrinks the borders of a sliced image and the tiles of a tiled one.
    float spriteScale = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;
    /// 0 to 1. A straight fill keeps the borders of a sprite that has some, so a pill makes a bar.
    float fillAmount = 1;

    /// Replaces the contents of `mesh` with what would be drawn now, mesh effects included.
    void BuildMesh(UiMesh& mesh) const;

private:
    void Paint(Painter& painter, const Rect& rect) const override;
};

/// The vertex hook: while enabled, it alters the mesh of the image on its object.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(const Image& image, UiMesh& mesh) const = 0;
};
