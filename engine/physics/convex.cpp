#include "engine/physics/convex.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace {

/// Metres. Shapes this close touch; it is above what a float position loses a few kilometres out.
constexpr double TouchDistance = 5e-4;
/// Metres that a sweep may sink in, so that rounding in a normal does not stop a slide along a surface.
constexpr double Slack = 1e-5;
constexpr int MaxSweepSteps = 32;

} // namespace

Convex::Convex(const Shape& shape)
    : form(std::in_place_type<btCapsuleShape>, shape.halfSize.x, 2.0 * (shape.halfSize.y - shape.halfSize.x)),
      pose(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w), ToBullet(shape.center))
{
    // Bullet's margin would round off the edges.
    if (shape.kind == Shape::Kind::Box)
        form.emplace<btBoxShape>(ToBullet(shape.halfSize)).setMargin(0);
    else if (shape.kind == Shape::Kind::Cylinder)
        form.emplace<btCylinderShape>(ToBullet(shape.halfSize)).setMargin(0);
}

const btConvexShape& Convex::Form() const
{
    return std::visit([](const btConvexShape& any) -> const btConvexShape& { return any; }, form);
}

const Gap& Approach::GapAt(const btVector3& center)
{
    if (measuredAt == center)
        return gap;

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&capsule->Form(), &obstacle->Form(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(capsule->Pose().getBasis(), center);
    input.m_transformB = obstacle->Pose();
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);

    measuredAt = center;
    // The detector gives up only on overlaps so even that no way out is the shortest.
    gap = closest.m_hasResult ? Gap{closest.m_distance, closest.m_normalOnBInWorld, closest.m_pointInWorld}
                              : Gap{0, ToBullet(WorldUp), center};
    return gap;
}

std::optional<Impact> Approach::Sweep(const btVector3& from, const btVector3& motion)
{
    // The obstacle lies wholly behind the plane at its closest point, so it is always safe to go as far as that
    // plane. A flat face is reached in one step, and no speed can carry the capsule through.
    double fraction = 0;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        GapAt(from + motion * fraction);
        const double closing = -gap.normal.dot(motion);
        if (closing * (1 - fraction) <= std::max(gap.distance, 0.0) + Slack)
            return std::nullopt;
        if (gap.distance <= TouchDistance)
            break;
        fraction += gap.distance / closing;
    }
    return Impact{fraction, gap};
}
