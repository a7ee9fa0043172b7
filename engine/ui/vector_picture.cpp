/*
 * Reads sprite descriptions from content data into VectorPicture values and finds them by name.
 * The catalogue fills itself when it is constructed, reading each picture over a copy of its base,
 * if it names one, and each layer into a rounded box or into contours. Input that breaks a rule
 * ends in Data::Fail, and the code after such a call counts on not being reached.
 */
#include "engine/ui/vector_picture.hpp"

#include "engine/core/assets.hpp"
#include "engine/ui/font.hpp"

#include <sstream>

namespace {

constexpr int CurveSteps = 10;
// One corner every 10 degrees.
constexpr int EllipseSides = 36;

// Callers index the result without checking, so the count has to match exactly.
std::vector<float> ReadNumbers(const Data& data, std::size_t count)
{
    auto numbers = data.As<std::vector<float>>();
    if (numbers.size() != count)
        data.Fail("must be " + std::to_string(count) + " numbers");
    return numbers;
}

/// A polygon about a centre, from the top, whose corners alternate between two radii.
Contours Rosette(Vec2 center, Vec2 evenRadii, Vec2 oddRadii, int corners)
{
    Contours shape;
    // Y grows downwards in a picture, so the top is at minus the radius. This is corner 0, an even
    // one.
    shape.MoveTo(center - Vec2(0, evenRadii.y));
    for (int corner = 1; corner < corners; ++corner) {
        // A star with five points has 10 corners, 36 degrees apart: corner 1 lies on the odd
        // radii, corner 2 at 72 degrees on the even ones.
        const float angle = 2 * Pi * static_cast<float>(corner) / static_cast<float>(corners);
        shape.LineTo(center + Vec2(std::sin(angle), -std::cos(angle)) * (corner % 2 == 0 ? evenRadii : oddRadii));
    }
    shape.Close();
    return shape;
}

Contours ReadPath(const Data& data)
{
    std::istringstream in(data.As<std::string>());
    // Keeps the decimal point a point, whatever the global locale says.
    in.imbue(std::locale::classic());
    const auto point = [&] {
        Vec2 read;
        if (!(in >> read.x >> read.y))
            data.Fail("has a command with too few numbers");
        return read;
    };

    Contours shape;
    char command = 0;
    while (!(in >> std::ws).eof()) {
        // Numbers without a letter before them repeat the last command.
        if (std::isalpha(in.peek()) || command == 'Z')
            in >> command;
        if (command == 'M') {
            // Numbers that follow repeat the M itself: unlike in SVG, `M 0 0 10 0` moves twice and
            // draws no line.
            shape.MoveTo(point());
        } else if (command == 'L') {
            shape.LineTo(point());
        } else if (command == 'Q') {
            // A braced list is evaluated from left to right, so the points are read in the order
            // they are written. As arguments of one call, their order would be unspecified.
            const Vec2 points[] = {point(), point()};
            shape.CurveTo(points[0], points[1], CurveSteps);
        } else if (command == 'C') {
            const Vec2 points[] = {point(), point(), point()};
            shape.CurveTo(points[0], points[1], points[2], CurveSteps);
        } else if (command == 'Z') {
            // This takes no numbers, so repeating it would never get further in the text. That is
            // why a new command is read after every Z, even if a digit comes next, which then
            // fails below.
            shape.Close();
        } else {
            // A path that starts with a number ends up here too, as the command is still 0, and so
            // does a lower-case letter.
            data.Fail("may only have the commands M, L, Q, C and Z");
        }
    }
    return shape;
}

Contours ReadLettering(const Data& layer)
{
    Font& font = Font::Get();
    const auto text = layer.Get<std::string>("text");
    Contours line;
    float x = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const Glyph& glyph = font.GlyphOf(TakeCharacter(rest));
        line.Append(glyph.shape, Vec2(1), {x, 0});
        x += glyph.advance;
    }
    // Glyphs have Y upwards and pictures downwards, hence the -1. If capitals are 0.7 high in the
    // font, a `height` of 35 scales by 50.
    const Vec2 scale = Vec2(1, -1) * layer.Get<float>("height") / font.CapitalHeight();
    Contours placed;
    // Puts the middle of the letters' extent, not of their advances, on `at`.
    placed.Append(line, scale, layer.Get<Vec2>("at") - line.Extent().Center() * scale);
    return placed;
}

Contours ReadContours(const Data& layer)
{
    if (layer.Has("ellipse")) {
        const auto n = ReadNumbers(layer["ellipse"], 4);
        return Rosette({n[0], n[1]}, {n[2], n[3]}, {n[2], n[3]}, EllipseSides);
    }
    if (layer.Has("star")) {
        const auto n = ReadNumbers(layer["star"], 5);
        // Each point of the star needs an outer and an inner corner, so 5 points make 10 corners.
        return Rosette({n[0], n[1]}, Vec2(n[2]), Vec2(n[3]), 2 * std::clamp(ToInt(n[4]), 2, 100));
    }
    if (layer.Has("path"))
        return ReadPath(layer["path"]);
    return layer.Has("text") ? ReadLettering(layer) : Contours();
}

struct PictureCatalog {
    std::map<std::string, VectorPicture, std::less<>> byName;

    PictureCatalog()
    {
        for (const std::string& file : Assets::NamesIn("sprites")) {
            for (const auto& [name, data] : Assets::Open(file).Fields()) {
                // Read runs before the name is added, so a base can only be a picture read
                // earlier, never the picture itself.
                if (!byName.emplace(name, Read(data)).second)
                    data.Fail("is the name of another sprite too");
            }
        }
    }

    VectorPicture Read(const Data& data) const
    {
        VectorPicture picture;
        if (data.Has("base")) {
            const auto base = byName.find(data.Get<std::string>("base"));
            if (base == byName.end())
                data["base"].Fail("must name a picture that comes earlier");
            picture = base->second;
        }
        data.ReadInto("size", picture.size);
        if (picture.size.x < 1 || picture.size.y < 1)
            data["size"].Fail("must be at least 1 by 1");
        data.ReadInto("outline", picture.outline);
        data.ReadInto("ink", picture.ink);
        data.ReadInto("turn", picture.turn);
        if (data.Has("border")) {
            const auto n = ReadNumbers(data["border"], 4);
            // The data gives left, top, right, bottom, while the initialisers must follow the
            // order of the members.
            picture.border = {.left = n[0], .right = n[2], .top = n[1], .bottom = n[3]};
        }
        // Added after the layers of the base, so they are painted over them: a base with two
        // layers and three here make five.
        for (VectorPicture::Layer& layer : data.Get<std::vector<VectorPicture::Layer>>("layers", {}))
            picture.layers.push_back(std::move(layer));
        return picture;
    }
};

} // namespace

VectorPicture::Layer VectorPicture::Layer::Read(const Data& data)
{
    Layer layer;
    if (data.Has("rect")) {
        const auto n = ReadNumbers(data["rect"], 4);
        layer.box = {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
        data.ReadInto("radius", layer.radius);
    } else if (data.Has("circle")) {
        const auto n = ReadNumbers(data["circle"], 3);
        layer.radius = n[2];
        // A square whose corners are rounded by half its side is a circle, so no polygon is
        // needed.
        layer.box = {Vec2(n[0], n[1]) - layer.radius, Vec2(n[0], n[1]) + layer.radius};
    } else {
        layer.contours = ReadContours(data);
        if (layer.contours.IsEmpty())
            data.Fail("has no shape");
        // Gradients, the layer's own rotation and the area to paint all work from the box, so
        // contours need one as well.
        layer.box = layer.contours.Extent();
    }

    if (data.Has("fill")) {
        const Data fill = data["fill"];
        layer.fill = fill.IsString() ? std::vector{fill.As<Color>()} : fill.As<std::vector<Color>>();
        if (layer.fill.empty())
            fill.Fail("must have a colour");
    }
    data.ReadInto("radial", layer.radial);
    data.ReadInto("stroke", layer.stroke);
    data.ReadInto("grow", layer.grow);
    data.ReadInto("edge", layer.edge);
    data.ReadInto("blur", layer.blur);
    data.ReadInto("rotate", layer.rotate);
    data.ReadInto("repeat", layer.repeat);
    data.ReadInto("clip", layer.clip);
    data.ReadInto("erase", layer.erase);
    return layer;
}

const VectorPicture* VectorPicture::Find(std::string_view name)
{
    const auto& byName = PerRun<PictureCatalog>().byName;
    const auto found = byName.find(name);
    // Points into the map, which nothing changes once the catalogue is built, so it holds for as
    // long as the catalogue lives.
    return found == byName.end() ? nullptr : &found->second;
}
