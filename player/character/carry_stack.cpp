#include "player/character/carry_stack.hpp"

#include "engine/render/mesh_renderer.hpp"

namespace {

/// In the world, around what is drawn below the point. Empty when nothing is.
Bounds LoadOf(const Object& point)
{
    Bounds load;
    for (const MeshRenderer* renderer : point.GetAllInChildren<MeshRenderer>())
        load.Encapsulate(renderer->WorldBounds());
    return load;
}

} // namespace

void CarryStack::Add(Object& point)
{
    points.push_back({point, point.LocalPosition()});
}

void CarryStack::LateTick()
{
    // The height in the world that the next load must not reach below.
    float top = std::numeric_limits<float>::lowest();
    for (const Point& point : points) {
        if (!point.object)
            continue;
        Object& object = *point.object;
        object.SetLocalPosition(point.restingPlace);
        const Bounds load = LoadOf(object);
        if (load.IsEmpty())
            continue;
        const float lift = std::max(top - load.min.y, 0.0f);
        if (lift > 0)
            object.SetPosition(object.Position() + WorldUp * lift);
        top = std::max(top, load.max.y + lift);
    }
}
