/*
 * Lays the still ground of the home, of the zones and of the mubble lane, each piece through a
 * Landscaper of its own. The home and zone builders paint first and scatter last, because
 * scattering avoids only what was reserved before it, by KeepClear or by a landmark. Clearings are
 * not shared between pieces. Those two builders also return their root object, so that the caller
 * can switch a piece on or off.
 */
#include "scene/world/grounds.hpp"

#include "engine/render/model.hpp"
#include "scene/world/landscaper.hpp"

namespace {

using Along = Landscaper::Along;
using Coat = Landscaper::Coat;

constexpr Vec2 TileSize{4.3f};

// The box along the axes around a place's turned footprint; `size.y` is its depth in Z. A 6 by 4
// place at yaw 90 gets half sizes of 2 and 3, so it takes 4 m in X and 6 m in Z.
Rect PlotOf(const WorldLayout::Place& place)
{
    const Vec3 half = glm::abs(Euler(0, place.yaw, 0) * Vec3(place.size.x, 0, place.size.y)) / 2.0f;
    const Vec2 center(place.position.x, place.position.z);
    return {center - Vec2(half.x, half.z), center + Vec2(half.x, half.z)};
}

/// The ground to the left and right of an area.
void PaintCountry(Landscaper& landscaper, Rect inside, Color color)
{
    landscaper.Paint({{inside.min.x - CountryDepth, inside.min.y}, {inside.min.x, inside.max.y}}, {color});
    landscaper.Paint({{inside.max.x, inside.min.y}, {inside.max.x + CountryDepth, inside.max.y}}, {color});
}

// Spans the country on both sides too, which fills the corners: PaintCountry keeps to the Z range
// of the area.
void PaintCountryBeyond(Landscaper& landscaper, Rect inside, float fromZ, float toZ, Color color)
{
    landscaper.Paint({{inside.min.x - CountryDepth, fromZ}, {inside.max.x + CountryDepth, toZ}}, {color});
}

void BuildHomeFence(Landscaper& landscaper, const WorldLayout& layout, const Model& fence)
{
    // An open run of five stretches. The last corner is not joined to the first, which leaves the
    // way into the lanes free. This needs the heist lane on the low X side and the mubble lane on
    // the high one.
    const Rect line = Grown(layout.home, WallOffset);
    const Vec2 corners[] = {{layout.heistLane.min.x - WallOffset, line.max.y},
                            {line.min.x, line.max.y},
                            line.min,
                            {line.max.x, line.min.y},
                            line.max,
                            {layout.mubbleLane.max.x + WallOffset, line.max.y}};
    for (std::size_t i = 1; i < std::size(corners); ++i)
        landscaper.Line(fence, corners[i - 1], corners[i]);
}

void PaintSafeLine(Landscaper& landscaper, const WorldLayout& layout, Color color)
{
    constexpr float Width = 1.2f;
    // Half of the line lies on the lawn and half beyond it. Tiles of 0.6 m make two chequered
    // rows.
    const float z = layout.home.max.y;
    const Rect line{{layout.heistLane.min.x, z - Width / 2}, {layout.mubbleLane.max.x, z + Width / 2}};
    landscaper.Tile(line, {Colors::White, color}, Vec2(Width / 2), Coat::Marking);
    landscaper.KeepClear(line);
}

void MarkBorder(Landscaper& landscaper, Rect lane, Color color)
{
    constexpr float Width = 0.7f;
    constexpr float PostInset = 0.9f;
    landscaper.Paint({lane.min, {lane.max.x, lane.min.y + Width}}, {color}, Coat::Paint);
    for (const float x : {lane.min.x + PostInset, lane.max.x - PostInset}) {
        const Vec2 point(x, lane.min.y + Width / 2);
        // Only the post is solid, with a radius of 0.5; the flag on it adds no collider.
        landscaper.Place({&Model::Get("land_border_post"), Colors::White, 0.5f}, point);
        // Turned by the sign of world X, so the two flags differ only if the lane straddles X 0.
        landscaper.Place({&Model::Get("land_border_flag"), color}, point, x < 0 ? 0 : 180);
    }
}

} // namespace

Object& BuildHomeGround(const WorldLayout& layout, const Landscape& landscape)
{
    constexpr float PathEdge = 0.25f;
    const Landscape::Theme& theme = landscape.home;
    const Rect home = layout.home;
    Landscaper landscaper("HomeGround");

    landscaper.Tile(home, theme.ground, TileSize);
    PaintCountry(landscaper, home, theme.outside);
    PaintCountryBeyond(landscaper, home, home.min.y - CountryDepth, home.min.y, theme.outside);
    BuildHomeFence(landscaper, layout, *theme.wall);
    PaintSafeLine(landscaper, layout, theme.accent);
    for (const Rect& path : landscape.paths) {
        // The wider dark coat lies under the light one and shows as a rim of 0.25 m.
        landscaper.Paint(Grown(path, PathEdge), {landscape.pathColors.dark}, Coat::Edging);
        landscaper.Paint(path, {landscape.pathColors.light}, Coat::Paint);
        landscaper.KeepClear(Grown(path, PathEdge));
    }

    for (const auto& [name, place] : layout.places)
        landscaper.KeepClear(PlotOf(place));
    // Measured from world Z 0, not from the edge of the lawn.
    landscaper.PlaceLandmarks(theme.landmarks, 0);
    for (const Landscape::Scatter& scatter : theme.scatters) {
        for (const Rect& strip : landscape.homeBands.at(scatter.band))
            landscaper.Scatter(scatter, strip, strip.Width() > strip.Height() ? Along::X : Along::Z);
    }
    return landscaper.Root();
}

Object& BuildZoneGround(const WorldLayout& layout, const Landscape& landscape, const WorldLayout::Zone& zone)
{
    const Landscape::Theme& theme = landscape.zones.at(zone.area);
    const Rect lane{{layout.heistLane.min.x, zone.startZ}, {layout.heistLane.max.x, zone.endZ}};
    const Rect bothLanes{lane.min, {layout.mubbleLane.max.x, zone.endZ}};
    const Rect walls = Grown(bothLanes, WallOffset);
    Landscaper landscaper(zone.area + "Zone");

    landscaper.Tile(lane, theme.ground, TileSize);
    PaintCountry(landscaper, bothLanes, theme.outside);
    for (const float x : {walls.min.x, walls.max.x})
        landscaper.Line(*theme.wall, {x, zone.startZ}, {x, zone.endZ});
    if (zone.startZ > layout.heistLane.min.y)
        MarkBorder(landscaper, lane, theme.accent);
    // An exact comparison: the end wall needs a zone whose endZ is the very same float as the end
    // of the lane.
    if (zone.endZ == layout.heistLane.max.y) {
        landscaper.Line(*theme.wall, {walls.min.x, walls.max.y}, walls.max);
        PaintCountryBeyond(landscaper, bothLanes, zone.endZ, zone.endZ + CountryDepth, theme.outside);
    }

    landscaper.KeepClear(PlotOf({zone.camp, 0, layout.campSize}));
    landscaper.PlaceLandmarks(theme.landmarks, zone.startZ);
    // What is scattered keeps off the borders, and so out of the next zone.
    constexpr float BorderRoom = 1.5f;
    // In a zone from Z 100 to 160, the centres fall between 101.5 and 158.5.
    for (const Landscape::Scatter& scatter : theme.scatters) {
        for (const Vec2& x : landscape.laneBands.at(scatter.band))
            landscaper.Scatter(scatter, {{x[0], zone.startZ + BorderRoom}, {x[1], zone.endZ - BorderRoom}}, Along::Z);
    }
    return landscaper.Root();
}

void BuildMubbleLaneGround(const WorldLayout& layout, const Landscape& landscape)
{
    constexpr float MarkSpacing = 12;
    const Rect lane = layout.mubbleLane;
    Landscaper landscaper("MubbleLaneGround");

    // A single tile spans the width, and rows of about 6 m give each mark one light and one dark.
    landscaper.Tile(lane, landscape.mubbleLane, {lane.Width(), MarkSpacing / 2});
    for (const float x : {lane.min.x, lane.max.x})
        landscaper.Line(Model::Get("land_warning_stripe"), {x, lane.min.y}, {x, lane.max.y});
    // Whole spacings only: a 100 m lane gets 8 marks, from 6 m to 90 m after its start.
    for (int i = 0; i < FloorToInt(lane.Height() / MarkSpacing); ++i) {
        const float z = lane.min.y + MarkSpacing * (static_cast<float>(i) + 0.5f);
        landscaper.Place({&Model::Get("land_wave_mark")}, {lane.Center().x, z});
    }
}
