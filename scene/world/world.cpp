/*
 * Puts up all that stands still: colliders around the walkable area, the mubble lane, the sun and
 * sky, then the grounds of the home and the zones. BuildSky returns the ZoneSky with no stretches,
 * and BuildWorld adds one for each ground it builds. They must go in by rising Z with the home
 * first, as ZoneSky blends them in that order.
 */
#include "scene/world/world.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/model.hpp"
#include "engine/render/sky.hpp"
#include "scene/stage.hpp"
#include "scene/world/grounds.hpp"
#include "scene/world/landscape.hpp"
#include "scene/world/zone_sky.hpp"

namespace {

void AddBlock(Object& parent, std::string name, Rect area, float bottom, float top)
{
    const Vec3 center(area.Center().x, (bottom + top) / 2, area.Center().y);
    parent.CreateChild(std::move(name), center).Add<BoxCollider>().size = {area.Width(), top - bottom, area.Height()};
}

/// The walls that are seen are low, so that the camera looks over them. These go up out of any jump's reach.
void BuildBounds(const WorldLayout& layout)
{
    // So thick that the camera never gets behind one, where it would stop the rays of taps.
    constexpr float Thickness = 30;
    constexpr float Height = 80;
    constexpr float Depth = -10;
    const Rect home = layout.home;
    const Rect lanes{layout.heistLane.min, layout.mubbleLane.max};
    const Rect all{home.min - Thickness, Vec2(home.max.x, lanes.max.y) + Thickness};

    Object& bounds = Object::Create("WorldBounds");
    AddBlock(bounds, "Ground", all, Depth, 0);
    // Behind, left and right of the home, then left and right of the lanes, then past their end.
    // With the home from X -20 to 20 and the lanes from -6 to 6, the left lane wall fills -50 to
    // -6. Overlaps at the corners do no harm.
    const Rect walls[] = {{all.min, {all.max.x, home.min.y}},    {all.min, {home.min.x, all.max.y}},
                          {{home.max.x, all.min.y}, all.max},    {{all.min.x, lanes.min.y}, {lanes.min.x, all.max.y}},
                          {{lanes.max.x, lanes.min.y}, all.max}, {{all.min.x, lanes.max.y}, all.max}};
    for (const Rect& wall : walls)
        AddBlock(bounds, "Wall", wall, Depth, Height);
}

ZoneSky& BuildSky()
{
    Object& sun = Object::Create("Sun");
    sun.SetLocalRotation(Euler(52, -32, 0));
    sun.Add<Light>();

    Object& object = Object::Create("Sky");
    Sky& sky = object.Add<Sky>();
    sky.clouds = &Model::Get("sky_clouds");
    sky.stars = &Model::Get("sky_stars");
    ZoneSky& zoneSky = object.Add<ZoneSky>();
    // LateTick uses this without a check, so it has to be set.
    zoneSky.sky = sky;
    return zoneSky;
}

} // namespace

void BuildWorld(const Stage& stage)
{
    const WorldLayout& layout = stage.layout;
    const Landscape& landscape = Landscape::Get();
    BuildBounds(layout);
    BuildMubbleLaneGround(layout, landscape);

    auto& stretches = BuildSky().stretches;
    stretches.push_back(
        {layout.home.min.y, landscape.home.zenith, landscape.home.horizon, BuildHomeGround(layout, landscape)});
    for (const WorldLayout::Zone& zone : layout.zones) {
        const Landscape::Theme& theme = landscape.zones.at(zone.area);
        Object& scenery = BuildZoneGround(layout, landscape, zone);
        // Compared before the push, while `back()` is still the previous stretch. Zones starting
        // at 40, 40 and 90 come out active, inactive and active.
        scenery.SetActive(zone.startZ != stretches.back().startZ);
        stretches.push_back({zone.startZ, theme.zenith, theme.horizon, scenery});
    }
}
