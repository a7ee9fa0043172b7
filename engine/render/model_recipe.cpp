/*
 * Lays model records over a recipe and turns the finished recipe into meshes. Extend works one
 * record into the parts, colours, points and scale already held, so a chain of models is applied
 * from the base upwards. Finished then adds the twins and the scale to a copy, and BuildMeshes
 * walks each part's shapes, going down into included recipes with the colours merged on the way.
 * Shapes that include a model need their `included` pointer set before MissingColor or BuildMeshes
 * runs, or their name is looked up as a colour.
 */
#include "engine/render/model_recipe.hpp"

#include "engine/render/lighting.hpp"
#include "engine/render/solid.hpp"
#include "engine/render/words.hpp"

#include <fmt/core.h>

namespace {

using Part = ModelRecipe::Part;

// Passes the value of an unlisted key to Fail, so that a misspelt field is reported where it
// stands and not silently ignored.
void AllowOnly(const Data& record, std::initializer_list<std::string_view> keys)
{
    for (const auto& [key, value] : record.Fields()) {
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail("there is no such field");
    }
}

// A single number scales all three axes alike: 2 becomes (2, 2, 2). Without the field the fallback
// stands.
Vec3 ReadScale(const Data& record, Vec3 fallback)
{
    if (!record.Has("scale"))
        return fallback;
    return record["scale"].IsNumber() ? Vec3(record.Get<float>("scale")) : record.Get<Vec3>("scale");
}

void AddShapes(Part& part, const Data& record)
{
    if (!record.Has("shapes"))
        return;
    for (const Data& line : record["shapes"].Items()) {
        Words words(line);
        part.shapes.push_back(ModelShape::Read(words));
    }
}

// Moves this part alone. Callers that want its children to follow must transform them too.
void Transform(Part& part, const Mat4& matrix)
{
    part.pivot = matrix * Vec4(part.pivot, 1);
    for (ModelShape& shape : part.shapes)
        shape.Transform(matrix);
}

/// Also true for the part itself. It gives up on parents that form a loop.
bool IsWithin(const ModelRecipe& recipe, std::string_view name, std::string_view ancestor)
{
    // A chain without a loop ends within as many steps as there are parts, so the bound cuts off
    // only those that go round.
    for (std::size_t depth = 0; depth <= recipe.parts.size() && name != ancestor; ++depth) {
        const int index = recipe.IndexOf(name);
        if (index < 0)
            return false;
        name = recipe.parts[index].parent;
    }
    return name == ancestor;
}

void RemovePart(ModelRecipe& recipe, const std::string& name, const Data& entry)
{
    // Zero is the root, which must stay since top-level shapes go into it, and -1 is a name not
    // found.
    if (recipe.IndexOf(name) <= 0)
        entry.Fail("there is no such part to remove");
    // The ancestry is read from a copy because erase_if shifts the parts about while the test is
    // still following parent names.
    const ModelRecipe before = recipe;
    std::erase_if(recipe.parts, [&](const Part& part) { return IsWithin(before, part.name, name); });
}

/// Does to an inherited part what must come before any new shape is added.
void ReshapePart(ModelRecipe& recipe, Part& part, const Data& entry)
{
    if (entry.Get("replace", false))
        part.shapes.clear();
    if (!entry.Has("move") && !entry.Has("scale"))
        return;
    // Worked out before the loop, which changes part.pivot too. With the pivot at (0, 1, 0), a
    // scale of 2 and a move of (0, 0, 1), the point (0, 1.5, 0) goes to (0, 2, 1). The whole
    // subtree takes the same matrix, so children stay attached.
    const Mat4 matrix = AboutPivot(part.pivot, entry.Get("move", Vec3()), {}, ReadScale(entry, Vec3(1)));
    for (Part& other : recipe.parts) {
        if (IsWithin(recipe, other.name, part.name))
            Transform(other, matrix);
    }
}

// Grows a sorted front of the list from the root: each round finds a part whose parent is already
// placed and brings it forward. Root, hand, arm becomes root, arm, hand when the hand hangs from
// the arm.
void PutParentsFirst(ModelRecipe& recipe, const Data& entries)
{
    auto& parts = recipe.parts;
    for (auto placed = parts.begin() + 1; placed != parts.end(); ++placed) {
        const auto ready = std::find_if(placed, parts.end(), [&](const Part& part) {
            return std::any_of(parts.begin(), placed, [&](const Part& other) { return other.name == part.parent; });
        });
        // Nothing left has a placed parent, so the remaining parents are misnamed or form a loop.
        if (ready == parts.end())
            entries.Fail(
                fmt::format("the parent '{}' of '{}' does not lead to the root", placed->parent, placed->name));
        // A rotation, not a swap, keeps the parts that were passed over in their written order.
        std::rotate(placed, ready, ready + 1);
    }
}

void ExtendParts(ModelRecipe& recipe, const Data& entries)
{
    const auto fields = entries.Fields();
    // Removing and reshaping come first and follow the inherited parents. Done together with the
    // second pass, a move of the arm could also carry shapes just added to the hand.
    for (const auto& [name, entry] : fields) {
        if (entry.IsNull())
            RemovePart(recipe, name, entry);
        else if (const int index = recipe.IndexOf(name); index >= 0)
            ReshapePart(recipe, recipe.parts[index], entry);
    }
    for (const auto& [name, entry] : fields) {
        if (entry.IsNull())
            continue;
        AllowOnly(entry, {"pivot", "parent", "twin", "hidden", "shapes", "replace", "move", "scale"});
        if (recipe.IndexOf(name) < 0)
            recipe.parts.push_back({name, "root", {}, {}, false, {}});
        // Looked up again after the push_back, which may have moved every part in memory.
        Part& part = recipe.parts[recipe.IndexOf(name)];
        entry.ReadInto("pivot", part.pivot);
        entry.ReadInto("parent", part.parent);
        entry.ReadInto("twin", part.twin);
        entry.ReadInto("hidden", part.hidden);
        AddShapes(part, entry);
    }
    PutParentsFirst(recipe, entries);
}

// A shade of 0.5 halves the colour and 1.25 goes a quarter of the way to white. The alpha stays as
// it was.
Color Shaded(Color color, float shade)
{
    return (shade <= 1 ? color * shade : Lerp(color, Colors::White, shade - 1)).WithAlpha(color.a);
}

/// The includer's colours win.
Palette Merged(Palette includerColors, const Palette& own)
{
    // A map's insert skips keys it already has, so only names the includer did not give are filled
    // in.
    includerColors.insert(own.begin(), own.end());
    return includerColors;
}

/// About how wide the shape looks: a long thin one counts for more than its thickness.
float ApparentSize(const ModelShape& shape, const Mat4& matrix)
{
    Vec3 size = glm::abs(shape.size);
    // The length of a matrix column is the scale along that axis, whatever the turn.
    for (int axis = 0; axis < 3; ++axis)
        size[axis] *= Length(Vec3(matrix[axis]));
    // The root of the largest side's area: a rod of 0.1 by 0.1 by 1 counts as about 0.32.
    return std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x}));
}

// Gathers all shapes of one part into a single mesh. Add and AddIncluded call each other, one
// level deeper for each model within a model.
struct MeshBuilder {
    float fineness;
    float leastSize;
    Mesh mesh;

    /// `outer` is the line that includes these shapes, or a plain one.
    void Add(const std::vector<ModelShape>& shapes, const Palette& colors, const Mat4& matrix, const ModelShape& outer)
    {
        // Taken by value, since the recipe is shared and the matrix, alpha and glow of the outer
        // line apply to this use only.
        for (ModelShape shape : shapes) {
            shape.Transform(matrix);
            shape.alpha *= outer.alpha;
            shape.glows |= outer.glows;
            // Only primitives are measured, and by now their matrices hold the scale of every
            // level above. A tiny piece of a much enlarged model is therefore kept.
            if (shape.included)
                AddIncluded(shape, Merged(colors, shape.included->colors));
            else if (ApparentSize(shape, shape.copies.front()) >= leastSize)
                AddPrimitive(shape, colors);
        }
    }

    // The including line's size acts as a scale on the whole model, applied before the copy's own
    // placement.
    void AddIncluded(const ModelShape& shape, const Palette& colors)
    {
        for (const Mat4& copy : shape.copies) {
            for (const Part& part : shape.included->parts) {
                if (!part.hidden)
                    Add(part.shapes, colors, copy * AboutPivot({}, {}, {}, shape.size), shape);
            }
        }
    }

    void AddPrimitive(const ModelShape& shape, const Palette& colors)
    {
        // A colour written on the line comes first, then the palette, and magenta marks a name
        // that nobody gave.
        const auto named = colors.find(shape.name);
        const Color base = shape.color.value_or(named == colors.end() ? Colors::Magenta : named->second);
        const MeshVertex paint{{}, {}, Shaded(base, shape.shade).WithAlpha(base.a * shape.alpha), shape.glows};
        const Solid solid = Solid::Of(shape, fineness);
        for (const Mat4& copy : shape.copies)
            solid.AppendTo(mesh, copy, paint);
    }
};

} // namespace

Palette ReadPalette(const Data& record)
{
    Palette palette;
    for (const auto& [name, color] : record.Fields())
        palette[name] = color.As<Color>();
    return palette;
}

void ModelRecipe::Extend(const Data& model)
{
    AllowOnly(model, {"extends", "shapes", "parts", "colors", "palette", "points", "animation", "scale"});
    if (model.Has("parts"))
        ExtendParts(*this, model["parts"]);
    // These belong to the root, and come after the parts so that a "replace" on the root clears
    // inherited shapes but not these.
    AddShapes(parts.front(), model);
    if (model.Has("colors"))
        colors = Merged(ReadPalette(model["colors"]), colors);
    if (model.Has("points")) {
        for (const auto& [name, point] : model["points"].Fields())
            points[name] = point.As<Vec3>();
    }
    model.ReadInto("animation", animation);
    // The new scale takes the place of the inherited one: 3 over 2 gives 3, not 6.
    scale = ReadScale(model, scale);
}

void ModelRecipe::Recolor(const Palette& palette)
{
    // The wash repaints by brightness: black becomes the wash at half strength, and a brightness
    // of 1 goes 0.4 of the way to white. It runs before the merge, so colours the palette names
    // itself are kept exactly.
    if (const auto wash = palette.find("*"); wash != palette.end()) {
        for (auto& [name, color] : colors)
            color = Shaded(wash->second, 0.5f + 0.9f * Brightness(color)).WithAlpha(color.a);
    }
    colors = Merged(palette, colors);
}

ModelRecipe ModelRecipe::Finished() const
{
    ModelRecipe finished = *this;
    // Walks this recipe's parts while the copy grows, so twins are not twinned again.
    for (const Part& part : parts) {
        if (part.twin.empty())
            continue;
        Part& twin = finished.parts.emplace_back(part);
        twin.name = part.twin;
        // If the left arm has a twin, the left hand's twin hangs from the right arm; otherwise
        // both hands share one parent. Twins are appended in part order, so parents still precede
        // children.
        if (const int parent = IndexOf(part.parent); parent >= 0 && !parts[parent].twin.empty())
            twin.parent = parts[parent].twin;
        Transform(twin, MirrorInX);
    }
    // After the twins, so that they are scaled too. The scale field keeps its value, and finishing
    // the result again would apply it twice.
    for (Part& part : finished.parts)
        Transform(part, AboutPivot({}, {}, {}, scale));
    for (auto& [name, point] : finished.points)
        point *= scale;
    return finished;
}

int ModelRecipe::IndexOf(std::string_view partName) const
{
    const auto found = std::ranges::find(parts, partName, &Part::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

std::string ModelRecipe::MissingColor(const Palette& includerColors) const
{
    // Merged as in BuildMeshes, so the names checked are the ones that will be looked up there.
    const Palette known = Merged(includerColors, colors);
    for (const Part& part : parts) {
        for (const ModelShape& shape : part.shapes) {
            if (shape.included) {
                if (std::string missing = shape.included->MissingColor(known); !missing.empty())
                    return missing;
            } else if (!shape.color && !known.contains(shape.name)) {
                return shape.name;
            }
        }
    }
    return {};
}

// Hidden and empty parts get a mesh as well, which keeps mesh and part indices in step.
std::vector<Mesh> ModelRecipe::BuildMeshes(float fineness, float leastSize) const
{
    std::vector<Mesh> meshes;
    for (const Part& part : parts) {
        MeshBuilder builder{fineness, leastSize, {}};
        builder.Add(part.shapes, colors, Mat4(1), ModelShape());
        meshes.push_back(std::move(builder.mesh));
    }
    return meshes;
}
