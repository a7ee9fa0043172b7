/*
 * Answers where pets may be, from the world box of a collider. Random and confined points share
 * one room, shrunk by the inset, while the containment test uses the whole box.
 */
#include "heist/pets/pen_area.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"

namespace {

Bounds RoomIn(const PenArea& area)
{
    if (!area.box)
        return {area.pen->Position(), area.pen->Position()};
    const Bounds whole = area.box->WorldBounds();
    // Capped at half the box, or the edges would cross: a width of 2 with an inset of 1.5 gets a
    // margin of 1, and both edges meet in the middle.
    const Vec3 margin = glm::min(Vec3(area.inset), whole.Extents());
    return {whole.min + margin, whole.max - margin};
}

} // namespace

bool PenArea::ContainsXZ(Vec3 point) const
{
    // A point inside the box is its own closest point, so the exact comparison holds.
    return box && Flat(box->WorldBounds().ClosestPoint(point)) == Flat(point);
}

Vec3 PenArea::RandomPoint(float y) const
{
    const Bounds room = RoomIn(*this);
    return {Random::Range(room.min.x, room.max.x), y, Random::Range(room.min.z, room.max.z)};
}

Vec3 PenArea::Confine(Vec3 point) const
{
    return Flat(RoomIn(*this).ClosestPoint(point)) + WorldUp * point.y;
}
