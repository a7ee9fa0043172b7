/*
 * Turns the landscape data into the structs that the ground builders and the sky read. Read takes
 * the home theme, the paths and colours, then one theme for each zone of WorldLayout, and the
 * bands last. Bad values are reported through Fail on the very piece of data that holds them.
 */
#include "scene/world/landscape.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/model.hpp"
#include "scene/layout.hpp"

namespace {

// The prop's fields stand beside those of the scatter or landmark, in the same data. Without
// "solid" it can be walked through.
Landscape::Prop ReadProp(const Data& data)
{
    return {&Model::Named(data["model"]), data.Get("color", Colors::White), data.Get("solid", 0.0f)};
}

std::vector<Rect> ReadAreas(const Data& list)
{
    std::vector<Rect> areas;
    for (const Data& area : list.Items())
        areas.push_back(ReadGroundArea(area));
    return areas;
}

Landscape::Theme ReadTheme(const Data& theme, const Data& bands)
{
    // Checked here because the ground builders look bands up with `at`, which throws on an unknown
    // name.
    for (const Data& scatter : theme["scatter"].Items()) {
        if (!bands.Has(scatter.Get<std::string>("band")))
            scatter["band"].Fail("there is no such band");
    }
    const Data sky = theme["sky"];
    // In the order of Theme's fields. Four neighbours are all colours, so a swapped pair would
    // still compile.
    return {theme.Get<Landscape::Chequer>("ground"),
            theme.Get<Color>("outside"),
            theme.Get<Color>("accent"),
            sky.Get<Color>("zenith"),
            sky.Get<Color>("horizon"),
            &Model::Named(theme["wall"]),
            theme.Get<std::vector<Landscape::Scatter>>("scatter"),
            theme.Get<std::vector<Landscape::Landmark>>("landmarks")};
}

} // namespace

Landscape::Scatter Landscape::Scatter::Read(const Data& data)
{
    Scatter scatter{ReadProp(data), data.Get<std::string>("band"), data.Get<float>("every")};
    // The spacing later divides the length of a strip: at 0.1, a 50 m strip already makes 500
    // props.
    if (scatter.spacing < 0.1f)
        data["every"].Fail("must be at least 0.1");
    data.ReadInto("scale", scatter.scales);
    // Left empty otherwise, and then each prop rolls its own.
    if (data.Has("yaw"))
        scatter.yaw = data.Get<float>("yaw");
    return scatter;
}

Landscape::Landmark Landscape::Landmark::Read(const Data& data)
{
    return {ReadProp(data), data.Get<Vec2>("at"), data.Get("yaw", 0.0f), data.Get("scale", 1.0f)};
}

Landscape::Chequer Landscape::Chequer::Read(const Data& data)
{
    const auto colors = data.As<std::vector<Color>>();
    if (colors.size() != 2)
        data.Fail("must be two colours");
    // Order matters: the first colour is the light one.
    return {colors[0], colors[1]};
}

const Landscape& Landscape::Get()
{
    return Assets::Require<Landscape>("world/landscape");
}

Landscape Landscape::Read(const Data& data)
{
    Landscape landscape;
    landscape.home = ReadTheme(data["home"], data["homeBands"]);
    landscape.paths = ReadAreas(data["paths"]);
    landscape.pathColors = data.Get<Chequer>("pathColors");
    landscape.mubbleLane = data.Get<Chequer>("mubbleLane");
    // The layout decides which zones are read, so `zones.at(zone.area)` finds a theme for each of
    // them.
    for (const WorldLayout::Zone& zone : WorldLayout::Get().zones)
        landscape.zones[zone.area] = ReadTheme(data["zones"][zone.area], data["laneBands"]);
    for (const auto& [name, strips] : data["laneBands"].Fields())
        landscape.laneBands[name] = strips.As<std::vector<Vec2>>();
    for (const auto& [name, strips] : data["homeBands"].Fields())
        landscape.homeBands[name] = ReadAreas(strips);
    return landscape;
}
