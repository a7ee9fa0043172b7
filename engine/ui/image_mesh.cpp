/*
 * Lays a sprite over a rectangle as quads of position, texture coordinate and colour. The
 * constructor looks up the sprite's size and borders, on which the fitting, slicing and tiling
 * depend. The straight modes all end in Quad, which drops empty pieces, while radial fills write
 * their vertices directly. Each mode also records how long the sprite's longer side came out, for
 * the caller to read afterwards.
 */
#include "engine/ui/image_mesh.hpp"

#include "engine/ui/vector_picture.hpp"

namespace {

/// Tiles grow rather than become more than this along a side.
constexpr float MaxTiles = 64;

float Longer(Vec2 size)
{
    return std::max(size.x, size.y);
}

Rect ShareOf(const Rect& rect, const Rect& share)
{
    return {rect.min + rect.Size() * share.min, rect.min + rect.Size() * share.max};
}

Rect FilledShare(FillMethod method, float amount)
{
    switch (method) {
    case FillMethod::RightToLeft: return {{1 - amount, 0}, {1, 1}};
    case FillMethod::BottomToTop: return {{0, 0}, {1, amount}};
    case FillMethod::TopToBottom: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
    }
}

/// Where a hand that has gone this share of a turn clockwise from the top meets the unit square.
Vec2 PointOnSquare(float turns)
{
    const Vec2 hand(std::sin(2 * Pi * turns), std::cos(2 * Pi * turns));
    // Scales the hand until its longer component is one half, which puts its tip on the square's
    // edge. An eighth of a turn gives the corner (1, 1), a quarter gives (1, 0.5).
    return 0.5f + hand / (2 * Longer(glm::abs(hand)));
}

} // namespace

ImageMesher::ImageMesher(UiMesh& mesh, const Sprite& sprite, Color color) : mesh(mesh), color(color)
{
    // Anything but a known picture keeps the default size of 100 by 100 and no border, so slicing
    // it gives a plain quad.
    if (!sprite || sprite.From() != Sprite::Source::Picture)
        return;
    if (const VectorPicture* picture = VectorPicture::Find(sprite.Name())) {
        size = picture->size;
        border = picture->border;
    }
}

Rect ImageMesher::FitInto(const Rect& rect) const
{
    // The tighter side decides: a 100 by 50 sprite in a 200 by 200 rectangle is doubled to 200 by
    // 100.
    const Vec2 half = size * std::min(rect.Width() / size.x, rect.Height() / size.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void ImageMesher::Sliced(const Rect& rect, float scale)
{
    if (!HasBorder())
        return Simple(rect);
    spriteLength = Longer(size) * scale;

    // Borders that do not fit shrink all alike, which keeps round corners round.
    const Vec2 room = rect.Size() / glm::max(border.Total(), 1e-3f);
    // One factor serves both axes. Borders of 20 and 20 in a width of 20 leave room for 0.5, so
    // the top and bottom borders are halved too.
    const float fitted = std::min({scale, room.x, room.y});
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Three columns by three rows lie between these cuts. The corners keep their proportions, and
    // the middle pieces stretch over what is left.
    const Vec2 cuts[] = {rect.min, rect.min + low * fitted, rect.max - high * fitted, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / size, 1.0f - high / size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void ImageMesher::Tiled(const Rect& rect, float scale)
{
    // At most 64 tiles fit along a side: tiles of 50 across a width of 6400 are widened to 100.
    const Vec2 tile = glm::max(size * scale, rect.Size() / MaxTiles);
    spriteLength = Longer(tile);
    const Vec2 count = rect.Size() / tile;
    for (int y = 0; y < CeilToInt(count.y); ++y) {
        for (int x = 0; x < CeilToInt(count.x); ++x) {
            const Vec2 first(x, y);
            // The last tile is cut, not squeezed. With a count of 2.5 the third runs from 2 to 2.5
            // and shows the first half of the sprite.
            const Vec2 last = glm::min(first + 1.0f, count);
            Quad({rect.min + first * tile, rect.min + last * tile}, {Vec2(0), last - first});
        }
    }
}

void ImageMesher::Filled(const Rect& rect, FillMethod method, float amount, float scale)
{
    // Written this way round so that NaN is turned away as well.
    if (!(amount > 0))
        return;
    amount = std::min(amount, 1.0f);
    // The radial methods must branch off first, as FilledShare would treat them as LeftToRight. A
    // bordered sprite is sliced into a shortened rectangle, which keeps both its ends; a plain one
    // is cut off at the fill's edge.
    if (method == FillMethod::Clockwise || method == FillMethod::CounterClockwise)
        Sector(rect, amount, method == FillMethod::Clockwise);
    else if (HasBorder())
        Sliced(ShareOf(rect, FilledShare(method, amount)), scale);
    else
        Part(rect, FilledShare(method, amount));
}

void ImageMesher::Part(const Rect& rect, const Rect& share)
{
    spriteLength = Longer(rect.Size());
    Quad(ShareOf(rect, share), share);
}

void ImageMesher::Quad(const Rect& rect, const Rect& uv)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    mesh.push_back({rect.min, {uv.min, 0, 0}, color});
    mesh.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y, 0, 0}, color});
    mesh.push_back({rect.max, {uv.max, 0, 0}, color});
    mesh.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y, 0, 0}, color});
}

void ImageMesher::Sector(const Rect& rect, float amount, bool clockwise)
{
    spriteLength = Longer(rect.Size());
    const auto add = [&](Vec2 uv) { mesh.push_back({rect.min + rect.Size() * uv, {uv, 0, 0}, color}); };
    // A quad to each quarter: the middle, the side's middle, the corner and the next side's middle.
    for (int quarter = 0; quarter < CeilToInt(amount * 4); ++quarter) {
        add(Vec2(0.5f));
        for (int step = 0; step < 3; ++step) {
            // Clockwise fills take their three rim points backwards, so that the quad still winds
            // counter-clockwise.
            const int eighth = 2 * quarter + (clockwise ? 2 - step : step);
            // Points past the end are pulled back to it. An amount of 0.3 makes two quads, the
            // second with rim points at 0.25, 0.3 and 0.3, which is a triangle.
            const float turns = std::min(static_cast<float>(eighth) / 8, amount);
            add(PointOnSquare(clockwise ? turns : -turns));
        }
    }
}
