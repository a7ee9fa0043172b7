/*
 * Builds the models of eggs and their dirt mounds, and measures them so that they can stand on the
 * ground. Measuring and aligning both rest on one box, gathered from the renderers and expressed
 * in the space of a chosen object.
 */
#include "heist/eggs/egg_visual_factory.hpp"

#include "engine/core/data.hpp"
#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "heist/eggs/egg_definition.hpp"

namespace EggVisualFactory {
namespace {

// Merges the boxes of the renderers that have a model, inactive ones included. With none the
// result stays empty, which callers must test before they use its edges.
Bounds BoundsIn(const Object& space, const Object& visual)
{
    const Mat4 toLocal = glm::inverse(space.WorldMatrix());
    Bounds bounds;
    for (const MeshRenderer* renderer : visual.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->model)
            bounds.Encapsulate(renderer->WorldBounds().Transformed(toLocal));
    }
    return bounds;
}

Object& CreateModel(Object& parent, const EggDefinition& kind, std::string name)
{
    Object& model = kind.worldModel->Instantiate(&parent, std::move(name));
    // The scale has to be set before the model is measured, or the alignment in CreateEgg would
    // use the wrong bottom.
    model.SetLocalScale(kind.visualScale);
    return model;
}

} // namespace

Object& CreateEgg(Object& parent, const EggDefinition* definition, std::string objectName, bool alignBottomToParent)
{
    if (!definition)
        throw std::invalid_argument("definition must name an egg kind.");
    if (!definition->worldModel)
        throw ContentError("Egg '" + definition->id + "' has no model template assigned.");
    if (!alignBottomToParent)
        return CreateModel(parent, *definition, std::move(objectName));

    // The offset goes on the inner model, which leaves the holder's own origin at the egg's bottom
    // for callers to place and scale.
    Object& holder = parent.CreateChild(std::move(objectName));
    AlignBottomToLocalGround(holder, CreateModel(holder, *definition, "Model"));
    return holder;
}

Object& CreateDirt(Object& parent, const Material& material)
{
    Object& dirt = CreatePrimitive(Primitive::Cylinder, "DirtMound", &parent);
    dirt.SetLocalPosition({0, 0.04f, 0});
    dirt.SetLocalScale({0.9f, 0.055f, 0.9f});
    dirt.Get<MeshRenderer>()->material = material;
    return dirt;
}

void Remove(Object* visual)
{
    if (visual)
        visual->Destroy();
}

float GetTopLocalY(const Object& relativeTo, const Object& visual, float fallback)
{
    const Bounds bounds = BoundsIn(relativeTo, visual);
    return bounds.IsEmpty() ? fallback : bounds.max.y;
}

void AlignBottomToLocalGround(const Object& relativeTo, Object& visual)
{
    // A bottom at -0.3 lifts the visual by 0.3. The shift is measured in the space of `relativeTo`
    // but added to a local position, so `relativeTo` should be the visual's parent, as it is in
    // CreateEgg.
    if (const Bounds bounds = BoundsIn(relativeTo, visual); !bounds.IsEmpty())
        visual.SetLocalPosition(visual.LocalPosition() - WorldUp * bounds.min.y);
}

} // namespace EggVisualFactory
