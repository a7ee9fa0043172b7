/*
 * Turns the layout asset into a WorldLayout and hands it out. Get asks Assets for the layout, Read
 * builds one from the asset's data, and PlaceNamed finds a plot by its name.
 */
#include "scene/layout.hpp"

#include "engine/core/assets.hpp"

namespace {

constexpr std::string_view AssetName = "world/layout";

Vec3 ReadGroundPoint(const Data& data)
{
    const auto point = data.As<Vec2>();
    return {point.x, 0, point.y};
}

} // namespace

// Pairs the two starts and then the two ends: x [-10, 10] with z [0, 40] gives the corners (-10,
// 0) and (10, 40).
Rect ReadGroundArea(const Data& data)
{
    const auto x = data.Get<Vec2>("x");
    const auto z = data.Get<Vec2>("z");
    return {{x[0], z[0]}, {x[1], z[1]}};
}

const WorldLayout& WorldLayout::Get()
{
    return Assets::Require<WorldLayout>(AssetName);
}

WorldLayout WorldLayout::Read(const Data& data)
{
    WorldLayout layout;
    layout.home = ReadGroundArea(data["home"]);
    layout.heistLane = ReadGroundArea(data["heistLane"]);
    layout.mubbleLane = ReadGroundArea(data["mubbleLane"]);
    for (const auto& [name, place] : data["places"].Fields())
        layout.places[name] = {ReadGroundPoint(place["at"]), place.Get<float>("yaw"), place.Get<Vec2>("size")};
    layout.campSize = data.Get<Vec2>("campSize");
    // Zones keep the asset's order, so its list has to follow PetArea.
    for (const Data& zone : data["zones"].Items()) {
        const auto z = zone.Get<Vec2>("z");
        layout.zones.push_back({zone.Get<std::string>("area"), z[0], z[1], ReadGroundPoint(zone["camp"])});
    }
    return layout;
}

const WorldLayout::Place& WorldLayout::PlaceNamed(std::string_view name) const
{
    const auto found = places.find(name);
    // For an unknown name Fail has to leave the function, since the return below reads through
    // found, which is then end().
    if (found == places.end())
        Assets::Open(AssetName)["places"].Fail("lacks the place \"" + std::string(name) + '"');
    return found->second;
}
