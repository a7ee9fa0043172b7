/*
 * Builds the draw list of a frame: world canvases, then screen canvases, then immediate-mode
 * drawing. PaintCanvas sets the plane, scale and depth test of a canvas and the placement of each
 * graphic; meshes and text read that shared state, so it must be set before they are painted. Both
 * end up as quads, which AddQuad cuts to the mask and AddPolygon appends to the list. World labels
 * are faded only after painting, because the crowd judges them by the vertices they produced.
 */
#include "engine/ui/painter.hpp"

#include "engine/ui/font.hpp"
#include "engine/ui/immediate_queue.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/text_look.hpp"

namespace {

// In order around the quad, as AddPolygon joins the corners into a fan.
constexpr Vec2 QuadCorners[] = {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft};

// The font is slender for a game, so even its regular weight is fattened. In ems.
/// Smaller text is painted as if it had this size, or its soft border would pass the end of the distance field.
constexpr float MinPixelsPerEm = 9;

Vec2 PointIn(const Rect& rect, Vec2 share)
{
    return rect.min + rect.Size() * share;
}

std::array<std::uint8_t, 4> Pack(Color color, bool isGrey)
{
    // The channels are weighed by how bright they look to the eye, then tinted slightly towards
    // blue: white becomes (0.82, 0.83, 0.88).
    if (isGrey) {
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = {grey * 0.82f, grey * 0.83f, grey * 0.88f, color.a};
    }
    // Multiplies by alpha, as the blending expects. Passing 1 yields the alpha itself, so red at
    // half opacity packs to (128, 0, 0, 128).
    const auto byte = [alpha = Clamp01(color.a)](float channel) {
        return ToInt<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// In clip space. It goes by what was painted, as a label's rectangle has room for the longest of texts.
std::optional<Rect> AreaClaimed(const CanvasView& view, std::span<const DrawList::Vertex> painted)
{
    // Without an area the canvas never joins the crowd, so it neither fades nor covers a label.
    if (view.canvas->standing == Standing::Apart)
        return std::nullopt;
    std::optional<Rect> area;
    const auto include = [&area](Vec4 position) {
        // A point at or behind the camera has no place on the screen; dividing by its w would
        // mirror it or fail.
        if (position.w <= 0)
            return;
        const Vec2 point = Vec2(position) / position.w;
        area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
    };
    for (const DrawList::Vertex& vertex : painted)
        include(vertex.position);
    // The subject claims its whole rectangle besides its ink. Two opposite corners are taken,
    // measured from the middle of the canvas.
    if (view.canvas->standing == Standing::Subject) {
        const Vec2 half = view.canvas->Owner().Get<RectTransform>()->Size() / 2.0f;
        for (const Vec2& corner : {-half, half})
            include(view.plane.toClip * Vec4(corner, 0, 1));
    }
    return area;
}

void Fade(std::span<DrawList::Vertex> vertices, float opacity)
{
    if (opacity >= 1)
        return;
    // The vertices stay in the list even at opacity 0, because the indices already refer to them.
    // All four channels are scaled alike, which keeps the colours premultiplied.
    for (DrawList::Vertex& vertex : vertices) {
        for (std::uint8_t& channel : vertex.color)
            channel = ToInt<std::uint8_t>(static_cast<float>(channel) * opacity);
        // Triangles without area cost no pixels.
        if (opacity <= 0)
            vertex.position = {0, 0, 0, 1};
    }
}

} // namespace

void Painter::PaintFrame()
{
    list.vertices.clear();
    list.indices.clear();
    list.runs.clear();
    PaintWorld();
    for (const CanvasView& view : CanvasRegistry::Get().InSight(CanvasSpace::Screen))
        PaintCanvas(view);
    ImmediateQueue::Get().Paint(*this);
}

void Painter::UseScreen(const Affine& toScreen)
{
    isDepthTested = false;
    plane = PlaneView::OfScreen();
    pixelsPerUnit = 1;
    // Replaces the whole placement, so that no mask or tint of the last canvas carries over.
    placement = {};
    placement.toCanvas = toScreen;
}

void Painter::PaintWorld()
{
    crowdMembers.clear();
    crowdVertices.clear();
    for (const CanvasView& view : CanvasRegistry::Get().InSight(CanvasSpace::World)) {
        // Kept as an index, not a pointer, as the vector may move while the canvas adds to it.
        const std::size_t first = list.vertices.size();
        PaintCanvas(view);
        if (const auto area = AreaClaimed(view, std::span(list.vertices).subspan(first))) {
            // The two vectors grow together, so that the opacity settled for a member finds its
            // vertices below.
            crowdMembers.push_back({view.canvas, *area, view.distance});
            crowdVertices.push_back({first, list.vertices.size() - first});
        }
    }
    // Waits until all world canvases are painted, since labels are ranked and compared with one
    // another.
    crowd.Settle(crowdMembers);
    for (std::size_t i = 0; i < crowdMembers.size(); ++i)
        Fade(std::span(list.vertices).subspan(crowdVertices[i].first, crowdVertices[i].count), crowdMembers[i].opacity);
}

void Painter::PaintCanvas(const CanvasView& view)
{
    isDepthTested = view.IsInWorld() && !view.root->drawOnTop;
    plane = view.plane;
    pixelsPerUnit = view.pixelsPerUnit;
    VisitGraphics(view, Purpose::Drawing, [this](const Graphic& graphic, const Rect& rect, const Placement& where) {
        placement = where;
        // A graphic that is fully transparent adds no vertices.
        if (graphic.color.a > 0)
            graphic.Paint(*this, rect);
    });
}

// Expects four vertices for each quad, in order around it. The sprite is requested at its size in
// pixels: a length of 50 at 2 pixels per unit and a local scale of 1.6, which rounds to 2, asks
// for 200. Scales below 1 count as 1.
void Painter::PaintMesh(const UiMesh& mesh, const Sprite& sprite, float spriteLength, ImageMaterial material)
{
    if (mesh.empty())
        return;
    // Whole steps of scale only, or a window that pops up would have its sprites painted anew at every size.
    const Rect region = atlas.RegionOf(sprite, spriteLength * pixelsPerUnit * std::max(std::round(LocalScale()), 1.0f));
    // Vertices left over after the last full four are ignored.
    for (std::size_t first = 0; first + 4 <= mesh.size(); first += 4) {
        std::array<Corner, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) {
            const UiVertex& vertex = mesh[first + i];
            // For a plain sprite (1, 0) leaves the texel as it is in the shader; the rainbow gets
            // the mesh's own values instead.
            const Vec2 shaping = material == ImageMaterial::Rainbow ? Vec2(vertex.uv.z, vertex.uv.w) : Vec2(1, 0);
            corners[i] = {vertex.position, PointIn(region, vertex.uv), shaping, vertex.color};
        }
        AddQuad(corners, material);
    }
}

void Painter::PaintText(const TextLayout& layout, Vec2 origin, Color color, const TextLook& look)
{
    // The upward reach includes the outline; what remains is the weight added to the letter
    // itself.
    const float fattening = look.InkReach().up - look.outlineWidth;
    // All outlines go first, so that none covers the letter before it.
    if (look.outlineWidth > 0 || look.outlineDrop > 0) {
        // Moving the outline down by half the drop and fattening it by the other half leaves its
        // upper edge in place and lowers the bottom one by the full drop. For a drop of 0.1 em,
        // both are 0.05.
        const float halfDrop = look.outlineDrop / 2;
        // Only the alpha of the text's colour reaches the outline, so both fade together while the
        // outline keeps its hue.
        const Color ink = look.outlineColor * Colors::White.WithAlpha(color.a);
        PaintGlyphs(layout, origin - Vec2(0, halfDrop * layout.fontSize), fattening + look.outlineWidth + halfDrop,
                    [&](const PlacedGlyph&, Vec2) { return ink; });
    }
    PaintGlyphs(layout, origin, fattening, [&](const PlacedGlyph& placed, Vec2 share) {
        // A glyph with a colour of its own ignores the gradient and the text's hue, and takes over
        // only the alpha.
        if (placed.color)
            return placed.color->WithAlpha(placed.color->a * color.a);
        if (!look.gradient)
            return color;
        const TextGradient& corners = *look.gradient;
        return color * Lerp(Lerp(corners.bottomLeft, corners.bottomRight, share.x),
                            Lerp(corners.topLeft, corners.topRight, share.x), share.y);
    });
}

Rect Painter::InkExtent(const TextLayout& layout, const TextLook& look)
{
    // Without this, the inverted rectangle below, which any glyph would replace, would be returned
    // as it is.
    if (layout.glyphs.empty())
        return {};
    const TextLook::Reach reach = look.InkReach();
    // The reach is in ems, so it is scaled by the font size before it joins the layout's
    // positions.
    const Vec2 below = Vec2(reach.side, reach.down) * layout.fontSize;
    const Vec2 above = Vec2(reach.side, reach.up) * layout.fontSize;
    Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Rect& shape = placed.glyph->shape.Extent();
        ink.min = glm::min(ink.min, placed.origin + shape.min * layout.fontSize - below);
        ink.max = glm::max(ink.max, placed.origin + shape.max * layout.fontSize + above);
    }
    return ink;
}

template <typename ColorAt>
void Painter::PaintGlyphs(const TextLayout& layout, Vec2 origin, float fattening, ColorAt colorAt)
{
    const float pixelsPerEm = std::max(layout.fontSize * pixelsPerUnit * LocalScale(), MinPixelsPerEm);
    const float softBorder = 0.5f / pixelsPerEm;
    // Beyond its reach the field holds no distances, so the fattening stops early enough to leave
    // room for the soft border.
    fattening = std::min(fattening, Glyph::fieldReach * 0.95f - softBorder);
    // The field's values from 0 to 1 span twice its reach, so the slope turns a difference in
    // texels into pixels.
    const float slope = 2 * Glyph::fieldReach * pixelsPerEm;
    // The offset puts coverage 0.5 at the fattened edge. Without fattening, a texel of 0.5 gives
    // `slope / 2 + 0.5 - slope / 2`, which is 0.5; half a pixel further out it reaches 0.
    const Vec2 ramp(slope, 0.5f + fattening * pixelsPerEm - slope / 2);
    // Exactly how far outside the letter's shape the coverage falls to 0, so the quad need not be
    // larger.
    const float margin = fattening + softBorder;

    for (const PlacedGlyph& placed : layout.glyphs) {
        const Rect region = atlas.RegionOf(*placed.glyph);
        const Rect field = placed.glyph->FieldExtent();
        const Rect& shape = placed.glyph->shape.Extent();
        std::array<Corner, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) {
            // The quad is fitted to the visible ink, not to the whole field, so its texture
            // coordinates are worked out as the point's share of the field.
            const Vec2 point = PointIn({shape.min - margin, shape.max + margin}, QuadCorners[i]);
            corners[i] = {origin + placed.origin + point * layout.fontSize,
                          PointIn(region, (point - field.min) / field.Size()), ramp, colorAt(placed, QuadCorners[i])};
        }
        AddQuad(corners, ImageMaterial::Plain);
    }
}

void Painter::AddQuad(std::array<Corner, 4> corners, ImageMaterial material)
{
    bool isWhollyInside = true;
    for (Corner& corner : corners) {
        // The mask is compared with positions on the canvas, so the corners are transformed before
        // any test.
        corner.position = placement.toCanvas(corner.position);
        isWhollyInside &= placement.clip.Contains(corner.position);
    }
    if (isWhollyInside)
        return AddPolygon(corners, material);

    // Each side of the mask cuts the polygon in turn. A convex one gains at most a corner each time; the room here
    // is for one that a mesh effect has bent.
    std::array<Corner, 20> polygon;
    std::array<Corner, 20> cut;
    std::ranges::copy(corners, polygon.begin());
    std::size_t count = corners.size();
    // Sides 0 and 1 are the lower limits of x and y, 2 and 3 the upper ones. `depth` is how far a
    // corner lies inside the side, negative when outside.
    for (int side = 0; side < 4; ++side) {
        const auto depth = [&, axis = side % 2](const Corner& corner) {
            return side < 2 ? corner.position[axis] - placement.clip.min[axis]
                            : placement.clip.max[axis] - corner.position[axis];
        };
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Corner& from = polygon[i];
            const Corner& to = polygon[(i + 1) % count];
            if (depth(from) >= 0)
                cut[kept++] = from;
            // The edge crosses the side, so a corner is added where it does. With depths of 3 and
            // -1, t is 0.75. As one depth is negative and the other is not, the divisor cannot be
            // 0.
            if ((depth(from) >= 0) != (depth(to) >= 0)) {
                const float t = depth(from) / (depth(from) - depth(to));
                cut[kept++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                               Lerp(from.shaping, to.shaping, t), Lerp(from.color, to.color, t)};
            }
        }
        std::copy_n(cut.begin(), kept, polygon.begin());
        count = kept;
    }
    // A quad wholly outside the mask has no corners left and adds nothing.
    if (count >= 3)
        AddPolygon(std::span(polygon).first(count), material);
}

void Painter::AddPolygon(std::span<const Corner> corners, ImageMaterial material)
{
    // A new run starts only where the depth test or material changes. Looking just at the last run
    // keeps the painting order, on which blending depends.
    if (list.runs.empty() || list.runs.back().isDepthTested != isDepthTested || list.runs.back().material != material)
        list.runs.push_back({isDepthTested, material, list.indices.size(), 0});

    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const Corner& corner : corners) {
        list.vertices.push_back({plane.toClip * Vec4(corner.position, 0, 1), corner.uv, corner.shaping,
                                 Pack(corner.color * placement.tint, placement.isGrey)});
    }
    // A fan around the first corner: four corners give the triangles (0, 1, 2) and (0, 2, 3),
    // offset by `first`. It relies on the corners being in order.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
    // The run being extended is the last one, so its count reaches to the end of the indices.
    list.runs.back().indexCount = list.indices.size() - list.runs.back().firstIndex;
}
