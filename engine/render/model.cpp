/*
 * Serves models by name, shape lines or primitive, with ModelLibrary as their keeper, and builds
 * their geometry on demand. The constructor copies just the part tree; Meshes builds a detail
 * level when it is first asked for and LocalBounds measures the authored meshes once, both caching
 * in mutable members. The recipe is held by reference, so it must outlive the model.
 */
#include "engine/render/model.hpp"

#include "engine/core/object.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model_library.hpp"

#include <fmt/core.h>

namespace {

struct DetailRule {
    float fineness;
    /// Shapes below this share of the model's diagonal are left out.
    float leastShare;
};

// Indexed by Detail, so the order must match the enum. With a diagonal of 4 m, Distant drops
// shapes below 0.075 * 4 = 0.3 m.
constexpr DetailRule DetailRules[] = {{1.4f, 0}, {1, 0}, {0.7f, 0.025f}, {0.5f, 0.075f}};

} // namespace

const Model* Model::Find(std::string_view name)
{
    return ModelLibrary::Shared().Find(name);
}

const Model& Model::Get(std::string_view name)
{
    const Model* model = Find(name);
    if (!model)
        throw ContentError(fmt::format("content/models: there is no model '{}'", name));
    return *model;
}

const Model& Model::Named(const Data& field)
{
    const auto name = field.As<std::string>();
    const Model* model = Find(name);
    if (!model)
        field.Fail(fmt::format("there is no model '{}'", name));
    return *model;
}

const Model& Model::Of(Primitive primitive)
{
    // Indexed by Primitive, in the enum's order.
    constexpr const char* Lines[] = {"box #ffffff", "sphere #ffffff detail 12", "cylinder #ffffff size 1 2 1 detail 12",
                                     "capsule #ffffff size 1 2 1 detail 12"};
    // Primitives need no content file, so none is read for them.
    return PerRun<ModelLibrary>().FromShapes({Lines[static_cast<int>(primitive)]});
}

const Model& Model::FromShapes(const std::vector<std::string>& lines)
{
    return ModelLibrary::Shared().FromShapes(lines);
}

void Model::CheckAll()
{
    ModelLibrary::Shared().CheckAll();
}

Model::Model(std::string name, const ModelRecipe& recipe, const AnimationSet* animation)
    : name(std::move(name)), recipe(recipe), animation(animation)
{
    // The first part becomes the root whatever parent it names; the others look theirs up by name.
    for (const ModelRecipe::Part& part : recipe.parts)
        parts.push_back({part.name, parts.empty() ? -1 : recipe.IndexOf(part.parent), part.pivot, part.hidden});
}

Object& Model::Instantiate(Object* parent, std::string objectName) const
{
    Object& object = Object::Create(std::move(objectName), parent);
    object.Add<MeshRenderer>([this](MeshRenderer& renderer) { renderer.model = this; });
    if (animation)
        object.Add<Animator>();
    return object;
}

const Bounds& Model::LocalBounds() const
{
    if (!bounds) {
        bounds.emplace();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].hidden)
                continue;
            for (const MeshVertex& vertex : Meshes()[i].vertices)
                bounds->Encapsulate(vertex.position);
        }
        // With nothing to show, the bounds shrink to the origin, so callers get a box that is not
        // empty.
        if (bounds->IsEmpty())
            bounds->Encapsulate(Vec3());
    }
    return *bounds;
}

std::optional<Vec3> Model::Point(std::string_view pointName) const
{
    const auto found = recipe.points.find(pointName);
    return found == recipe.points.end() ? std::nullopt : std::optional(found->second);
}

int Model::TriangleCount(Detail detail) const
{
    std::size_t count = 0;
    for (const Mesh& mesh : Meshes(detail))
        count += mesh.triangles.size();
    return static_cast<int>(count);
}

std::span<const Mesh> Model::Meshes(Detail detail) const
{
    std::vector<Mesh>& built = meshes[static_cast<int>(detail)];
    // An empty list means not built yet. Once filled it is not built again, so spans handed out
    // earlier stay good.
    if (built.empty()) {
        const DetailRule& rule = DetailRules[static_cast<int>(detail)];
        // LocalBounds itself asks for the Authored meshes. That level's share is 0, so it skips
        // this call; with a share above 0 it would measure against bounds still being filled.
        const float leastSize = rule.leastShare > 0 ? rule.leastShare * Length(LocalBounds().Size()) : 0;
        built = recipe.BuildMeshes(rule.fineness, leastSize);
    }
    return built;
}

Vec3 Model::Scale() const
{
    return recipe.scale;
}

Object& CreatePrimitive(Primitive primitive, std::string name, Object* parent)
{
    return Model::Of(primitive).Instantiate(parent, std::move(name));
}
