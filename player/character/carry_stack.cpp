/*
 * Each late tick walks the points in the order they were added, measures what is drawn below each,
 * and raises a point just enough for its load to clear the highest top before it. The lift is
 * worked out from the resting place every time, so it does not build up and goes down again when a
 * lower load leaves.
 */
#include "player/character/carry_stack.hpp"

#include "engine/render/mesh_renderer.hpp"

namespace {

/// Grows `load` around what is drawn below `object`, in the world.
void AddLoad(const Object& object, Bounds& load)
{
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (const auto* renderer = child->Get<MeshRenderer>())
            load.Encapsulate(renderer->WorldBounds());
        AddLoad(*child, load);
    }
}

} // namespace

void CarryStack::Add(Object& point)
{
    points.push_back({point, point.LocalPosition()});
}

void CarryStack::LateTick()
{
    if (points.size() < 2)
        return;
    // The height in the world that the next load must not reach below.
    float top = std::numeric_limits<float>::lowest();
    for (const Point& point : points) {
        if (!point.object)
            continue;
        Object& object = *point.object;
        const Object* parent = object.Parent();
        const float restingHeight = parent ? parent->ToWorld(point.restingPlace).y : point.restingPlace.y;
        const float raised = object.Position().y - restingHeight;

        Bounds load;
        AddLoad(object, load);
        // Takes out the lift still in place from before. With `top` 3, a load bottom at 2.7 and
        // `raised` 0.2, the load rests at 2.5, so the lift is 0.5 and the point moves up by 0.3.
        // An empty point gets 0 and returns to rest.
        const float lift = load.IsEmpty() ? 0 : std::max(top - (load.min.y - raised), 0.0f);
        if (std::abs(lift - raised) > 1e-4f)
            object.SetPosition(object.Position() + WorldUp * (lift - raised));
        if (!load.IsEmpty())
            top = std::max(top, load.max.y - raised + lift);
    }
}
