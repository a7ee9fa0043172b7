/*
 * Turns an object's transform and a collider's own sizes into a world-space shape, and ties a body
 * in the collision world to the time between enabling and disabling. Moves and refreshes only mark
 * that body stale, so the shape is worked out once when the world next places it, however many
 * changes came between.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collision_world.hpp"

Bounds Shape::WorldBounds() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach = glm::abs(axes[1]) * halfSize.y;
    switch (kind) {
    case Kind::Box: reach += glm::abs(axes[0]) * halfSize.x + glm::abs(axes[2]) * halfSize.z; break;
    // With the term above this makes `|axis| * (halfSize.y - radius) + radius`, the inner segment
    // plus a ball. Upright, half height 1 and radius 0.5 reach (0.5, 1, 0.5).
    case Kind::Capsule: reach += (1.0f - glm::abs(axes[1])) * halfSize.x; break;
    case Kind::Cylinder: reach += glm::sqrt(axes[0] * axes[0] + axes[2] * axes[2]) * halfSize.x; break;
    }
    return {center - reach, center + reach};
}

void Collider::Refresh()
{
    if (body)
        body->MarkStale();
}

void Collider::OnEnabled()
{
    WatchMoves();
    body = std::make_shared<Body>(*this);
}

void Collider::OnDisabled()
{
    body.reset();
}

void Collider::OnMoved()
{
    Refresh();
}

Shape Collider::Place(Shape::Kind kind, Vec3 halfSize) const
{
    return {kind, Owner().ToWorld(center), Owner().Rotation(), halfSize};
}

Shape Collider::PlaceRound(Shape::Kind kind, float radius, float height) const
{
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float across = radius * std::max(scale.x, scale.z);
    // Keeps a capsule's inner segment from turning negative: radius 0.5 and height 0.6 give a half
    // height of 0.5, a sphere.
    const float along = std::max(height * scale.y / 2, kind == Shape::Kind::Capsule ? across : 0);
    return Place(kind, {across, along, across});
}

Shape BoxCollider::WorldShape() const
{
    return Place(Shape::Kind::Box, glm::abs(size * Owner().WorldScale()) / 2.0f);
}

Shape SphereCollider::WorldShape() const
{
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return Place(Shape::Kind::Capsule, Vec3(radius * std::max({scale.x, scale.y, scale.z})));
}

Shape CapsuleCollider::WorldShape() const
{
    return PlaceRound(Shape::Kind::Capsule, radius, height);
}

Shape CylinderCollider::WorldShape() const
{
    return PlaceRound(Shape::Kind::Cylinder, radius, height);
}
