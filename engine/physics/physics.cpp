/*
 * Answers ray, sphere-sweep and overlap queries in stages: the collision world's tree gives
 * candidates by bounds, `IsSeen` filters them by layer and trigger, and the exact shape is
 * measured last because it costs most. Each query takes the world from `Current`, so changed
 * bodies are placed first. Results go out by value or in the caller's buffer, not in the world's
 * shared candidate list.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/collision_world.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace {

/// Metres; it stands in for an endless cast.
constexpr float LongestCast = 1e5f;

bool IsSeen(const Body& body, LayerMask mask, Triggers triggers)
{
    return (mask & MaskOf(body.collider.Owner().Layer())) && (triggers == Triggers::Hit || !body.collider.isTrigger);
}

Shape Sphere(Vec3 center, float radius)
{
    return {Shape::Kind::Capsule, center, Quat(), Vec3(radius)};
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers)
{
    const Vec3 motion = Normalized(ray.direction) * std::min(maxDistance, LongestCast);
    // Put this way round, the test turns away a NaN distance too.
    if (!(maxDistance > 0) || motion == Vec3())
        return std::nullopt;

    const btTransform from(btMatrix3x3::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btMatrix3x3::getIdentity(), ToBullet(ray.origin) + ToBullet(motion));
    btCollisionWorld::ClosestRayResultCallback closest(from.getOrigin(), to.getOrigin());
    btCollisionObject standIn;
    Collider* nearest = nullptr;
    for (Body* body : CollisionWorld::Current().Along(ray.origin, ray.origin + motion)) {
        if (!IsSeen(*body, mask, triggers))
            continue;
        // The callback keeps the closest fraction across bodies, so a drop means this one is
        // nearer than those before; on a tie the first stays.
        const double before = closest.m_closestHitFraction;
        btCollisionWorld::rayTestSingle(from, to, &standIn, &body->convex.Form(), body->convex.Pose(), closest);
        if (closest.m_closestHitFraction < before)
            nearest = &body->collider;
    }
    if (!nearest)
        return std::nullopt;
    const Vec3 point = FromBullet(closest.m_hitPointWorld);
    return RaycastHit{nearest, point, FromBullet(closest.m_hitNormalWorld), Distance(ray.origin, point)};
}

std::span<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> buffer,
                                          LayerMask mask, Triggers triggers, const Object* ignored)
{
    const Shape shape = Sphere(ray.origin, radius);
    const Convex sphere(shape);
    // With a reach of 0 the motion is zero, which `Sweep` takes as no approach, so even an
    // overlapping collider is not hit.
    const float reach = std::clamp(maxDistance, 0.0f, LongestCast);
    const Vec3 motion = Normalized(ray.direction) * reach;
    std::span<RaycastHit> hits = buffer.first(0);
    for (Body* body : CollisionWorld::Current().Within(Swept(shape.WorldBounds(), motion))) {
        if (!IsSeen(*body, mask, triggers) || (ignored && body->collider.Owner().IsWithin(*ignored)))
            continue;
        const auto impact = Approach(sphere, body->convex).Sweep(ToBullet(ray.origin), ToBullet(motion));
        if (!impact)
            continue;
        const float distance = static_cast<float>(impact->fraction) * reach;
        // Inserts by distance, and a full buffer loses its farthest hit. With 1, 4, 6 in a buffer
        // of three, a new 2 gets place 1: the 4 moves over the 6, which leaves 1, 2, 4. A place at
        // the buffer's end means that no kept hit is farther, or that the buffer is empty.
        const std::size_t place = std::ranges::upper_bound(hits, distance, {}, &RaycastHit::distance) - hits.begin();
        if (place == buffer.size())
            continue;
        hits = buffer.first(std::min(hits.size() + 1, buffer.size()));
        std::ranges::move_backward(hits.subspan(place, hits.size() - place - 1), hits.end());
        hits[place] = {&body->collider, FromBullet(impact->gap.point), FromBullet(impact->gap.normal), distance};
    }
    return hits;
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask mask,
                                            Triggers triggers)
{
    const Shape shape = Sphere(center, radius);
    const Convex sphere(shape);
    std::size_t count = 0;
    for (Body* body : CollisionWorld::Current().Within(shape.WorldBounds())) {
        // Once the buffer is full the rest are passed over, so which colliders are kept depends on
        // the tree's order, not on distance.
        if (count < buffer.size() && IsSeen(*body, mask, triggers) &&
            Approach(sphere, body->convex).GapAt(ToBullet(center)).distance <= 0)
            buffer[count++] = &body->collider;
    }
    return buffer.first(count);
}
