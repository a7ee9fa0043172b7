#pragma once

// Private to the physics: this header includes Bullet.

#include "engine/physics/collider.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <optional>
#include <variant>

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

/// A Shape in the form that Bullet measures. Making one allocates nothing.
class Convex {
public:
    explicit Convex(const Shape& shape = {});

    const btConvexShape& Form() const;
    const btTransform& Pose() const { return pose; }

private:
    std::variant<btCapsuleShape, btBoxShape, btCylinderShape> form;
    btTransform pose;
};

/// Where a mover and an obstacle are closest.
struct Gap {
    /// Negative when they overlap.
    double distance;
    /// Out of the obstacle.
    btVector3 normal;
    /// On the obstacle.
    btVector3 point;
};

struct Impact {
    /// The share of the motion made before the touch.
    double fraction;
    Gap gap;
};

/// Measures a capsule, put in different places without turning, against one obstacle. Both must outlive it.
class Approach {
public:
    Approach(const Convex& capsule, const Convex& obstacle) : capsule(&capsule), obstacle(&obstacle) {}

    const Gap& GapAt(const btVector3& center);
    /// The first touch. Sliding along the obstacle, or leaving it, is none.
    std::optional<Impact> Sweep(const btVector3& from, const btVector3& motion);

private:
    const Convex* capsule;
    const Convex* obstacle;
    std::optional<btVector3> measuredAt;
    Gap gap{};
};
