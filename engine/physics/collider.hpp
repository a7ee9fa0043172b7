#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class Body;

/// A collider's form in the world, with its object's transform applied.
struct Shape {
    enum class Kind { Box, Capsule, Cylinder };

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    /// Along the shape's own axes. Round shapes stand along Y; a sphere is a capsule no taller than it is wide.
    Vec3 halfSize;

    /// The smallest box along the world's axes that holds the shape.
    Bounds WorldBounds() const;
};

/// Gives its object a solid form, or a trigger volume, while it is enabled. It follows the object, and costs nothing
/// while that stands still. Sizes are in the object's local space.
class Collider : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    Vec3 center;
    /// A trigger blocks nothing. When a character touches it, the components of both objects get `OnTriggerEnter`,
    /// `OnTriggerStay` and `OnTriggerExit`, each with the other's collider.
    bool isTrigger = false;

    virtual Shape WorldShape() const = 0;
    /// Valid also while the collider is disabled.
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    /// Call after changing the fields of a collider that is already in use.
    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

    /// The shape placed on this object, for a half size that is already in world units.
    Shape Place(Shape::Kind kind, Vec3 halfSize) const;
    /// A capsule or cylinder. The larger of the two sideways scales applies to the radius.
    Shape PlaceRound(Shape::Kind kind, float radius, float height) const;

    /// Its place in the collision world, while enabled.
    NotCopied<std::shared_ptr<Body>> body;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Shape WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip, along Y.
    float height = 2;

    Shape WorldShape() const override;
};

class CylinderCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    Shape WorldShape() const override;
};
