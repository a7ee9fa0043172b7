#include "player/character/side_carry.hpp"

#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"

namespace {

/// Grows `load` around the models at rest below `object`, in the space that `toSpace` takes the world to.
void AddLoad(const Object& object, const Mat4& toSpace, Bounds& load)
{
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed())
            continue;
        if (const auto* renderer = child->Get<MeshRenderer>(); renderer && renderer->model)
            load.Encapsulate(renderer->model->LocalBounds().Transformed(toSpace * child->WorldMatrix()));
        AddLoad(*child, toSpace, load);
    }
}

} // namespace

void SideCarry::LateTick()
{
    Object& point = Owner();
    const Object* parent = point.Parent();
    Bounds load;
    AddLoad(point, parent ? glm::inverse(parent->WorldMatrix()) : Mat4(1), load);
    if (load.IsEmpty())
        return;
    // The load as it would stand below a point of scale 1, and the scale that holds it at its height on the arm.
    const float scale = point.LocalScale().y;
    const float standing = load.Size().y / scale;
    const float wanted = standing > 0 ? std::sqrt(trueHeight / standing) : scale;
    if (std::abs(wanted - scale) > 1e-4f * scale) {
        const Vec3 pivot = point.LocalPosition();
        const float grown = wanted / scale;
        load = {pivot + (load.min - pivot) * grown, pivot + (load.max - pivot) * grown};
        point.SetLocalScale(wanted);
    }
    const Vec3 size = load.Size();
    const float underside = std::max(lowest, std::min(seat, top - size.y));
    // Where the load's lowest corner nearest the character and its back is to be.
    const Vec3 corner{innerSide, underside, grip - size.z * 2 / 3};
    const Vec3 place = point.LocalPosition() + corner - load.min;
    if (Distance(place, point.LocalPosition()) > 1e-4f)
        point.SetLocalPosition(place);
}
