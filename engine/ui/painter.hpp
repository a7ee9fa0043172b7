#pragma once

#include "engine/ui/atlas.hpp"
#include "engine/ui/canvas_view.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label_crowd.hpp"
#include "engine/ui/placement.hpp"

#include <span>

struct TextLayout;
struct TextLook;

/// The triangles of a frame's interface, all textured from one atlas, in as few runs as their order allows.
struct DrawList {
    struct Vertex {
        /// In clip space.
        Vec4 position;
        Vec2 uv;
        /// Plain: the slope and offset that turn a texel into coverage, (1, 0) for a sprite and a steep ramp for a
        /// distance field. Rainbow: the mesh's extra coordinates.
        Vec2 shaping;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
    };

    struct Run {
        bool isDepthTested;
        ImageMaterial material;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

/// Turns canvases into a draw list. Masks cut the triangles themselves, so they cost no draw calls.
class Painter {
public:
    explicit Painter(Atlas& atlas) : atlas(atlas) {}

    /// Starts a new list with every canvas in sight and the frame's immediate-mode drawing.
    void PaintFrame();
    const DrawList& List() const { return list; }

    /// For what belongs to no canvas: from here on, `toScreen` takes positions to pixels.
    void UseScreen(const Affine& toScreen);

    UiMesh& ScratchMesh() { return scratchMesh; }
    /// `spriteLength` is the longer side of the whole sprite in the mesh's units.
    void PaintMesh(const UiMesh& mesh, const Sprite& sprite, float spriteLength, ImageMaterial material);
    void PaintText(const TextLayout& layout, Vec2 origin, Color color, const TextLook& look);
    /// What `PaintText` covers with letters and outlines, from the origin it is given. Empty for no letters.
    static Rect InkExtent(const TextLayout& layout, const TextLook& look);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec2 shaping;
        Color color;
    };

    /// The vertices that one canvas has added to the list.
    struct VertexRange {
        std::size_t first;
        std::size_t count;
    };

    void PaintWorld();
    void PaintCanvas(const CanvasView& view);
    /// `fattening` is in ems; `colorAt` gives the colour of a glyph at a share of its width and height.
    template <typename ColorAt>
    void PaintGlyphs(const TextLayout& layout, Vec2 origin, float fattening, ColorAt colorAt);
    void AddQuad(std::array<Corner, 4> corners, ImageMaterial material);
    void AddPolygon(std::span<const Corner> corners, ImageMaterial material);
    float LocalScale() const { return std::sqrt(std::abs(placement.toCanvas.Determinant())); }

    Atlas& atlas;
    DrawList list;
    UiMesh scratchMesh;

    LabelCrowd crowd;
    /// Side by side.
    std::vector<LabelCrowd::Member> crowdMembers;
    std::vector<VertexRange> crowdVertices;

    bool isDepthTested = false;
    PlaneView plane;
    float pixelsPerUnit = 1;
    Placement placement;
};
