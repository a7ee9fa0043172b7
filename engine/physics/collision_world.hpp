#pragma once

// Private to the physics: this header includes Bullet.

#include "engine/physics/convex.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

/// An enabled collider as the collision world knows it. The collider owns it; it is in the world for its lifetime.
class Body {
public:
    explicit Body(Collider& collider);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// Has the shape read again before the next query.
    void MarkStale();

    Collider& collider;
    /// Counts up in order of enabling, which is also the order of contacts.
    const std::uint64_t serial;

    bool isCharacter = false;
    Convex convex;
    Bounds bounds;

    /// The places a character's object has passed through since contacts were last found. A teleport breaks it off.
    std::vector<Vec3> trail;
    /// Where a trigger's centre was when contacts were last found.
    std::optional<Vec3> lastCenter;

private:
    friend class CollisionWorld;

    btDbvtNode* leaf = nullptr;
    bool stale = false;
};

/// Finds bodies by place, in a tree of their bounds that is brought up to date when it is asked.
class CollisionWorld {
public:
    /// The run's world, with every body where its object is now.
    static CollisionWorld& Current();

    // Both in order of their serials.
    const std::vector<Body*>& Characters() const { return characters; }
    const std::vector<Body*>& TriggerBodies() const { return triggers; }

    // Each answer is good until the next question.
    const std::vector<Body*>& Within(const Bounds& bounds);
    const std::vector<Body*>& Along(Vec3 from, Vec3 to);

private:
    friend class Body;

    void Place(Body& body);
    void Remove(Body& body);

    btDbvt tree;
    int leavesWhenBalanced = 0;
    std::uint64_t nextSerial = 0;
    std::vector<Body*> staleBodies;
    std::vector<Body*> characters;
    std::vector<Body*> triggers;
    std::vector<Body*> found;
};

inline Bounds Grown(const Bounds& bounds, Vec3 margin)
{
    return {bounds.min - margin, bounds.max + margin};
}

/// All that the box covers on its way.
inline Bounds Swept(const Bounds& bounds, Vec3 motion)
{
    return {bounds.min + glm::min(motion, Vec3()), bounds.max + glm::max(motion, Vec3())};
}
