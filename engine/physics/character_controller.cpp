#include "engine/physics/character_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "engine/physics/collision_world.hpp"

namespace {

/// Metres by which a climb overshoots a top, and that an overlap may have before it is pushed apart.
constexpr double Clearance = 2e-3;
constexpr double LeastMotion = 1e-6;
constexpr int MaxWalkLegs = 12;
constexpr int MaxSlideLegs = 4;

btVector3 Up(double height)
{
    return {0, height, 0};
}

struct Obstacle {
    Approach approach;
    double top;
};

/// One move of a character among the solid things within its reach.
class Mover {
public:
    Mover(CollisionWorld& world, const CharacterController& character, const Body& body, float reach);

    /// Leaves whatever has moved into the capsule, or it was put into.
    void PushOut();
    /// Goes along the ground: up steps and gentle slopes, and along walls.
    void Walk(btVector3 remaining);
    /// Goes up or down, slipping off whatever is too steep to stop it.
    void Lift(double height);

    Vec3 Displacement() const { return FromBullet(center - start); }
    CollisionFlags Flags() const { return flags; }

private:
    struct Hit {
        double fraction;
        btVector3 normal;
        double top;
    };

    /// Goes straight until the first touch.
    std::optional<Hit> Travel(const btVector3& motion);

    double HeightAboveFeet(const Hit& hit) const { return hit.top - (center.y() - halfHeight); }
    bool IsStep(const Hit& hit) const { return HeightAboveFeet(hit) <= stepOffset + Clearance; }
    bool IsGentle(const Hit& hit) const { return hit.normal.y() >= gentleNormalY; }
    bool IsGround(const Hit& hit) const { return IsGentle(hit) || IsStep(hit); }

    std::vector<Obstacle>& obstacles = PerRun<std::vector<Obstacle>>();
    const btVector3 start;
    const double halfHeight;
    const double stepOffset;
    const double gentleNormalY;
    btVector3 center = start;
    CollisionFlags flags;
};

Mover::Mover(CollisionWorld& world, const CharacterController& character, const Body& body, float reach)
    : start(body.convex.Pose().getOrigin()), halfHeight(body.bounds.Extents().y), stepOffset(character.stepOffset),
      gentleNormalY(std::cos(std::min(character.slopeLimit, 89.0f) * DegreesToRadians) - 1e-4)
{
    obstacles.clear();
    const Bounds range = Grown(body.bounds, Vec3(reach) + WorldUp * character.stepOffset);
    for (const Body* other : world.Within(range)) {
        if (other != &body && !other->collider.isTrigger)
            obstacles.push_back({{body.convex, other->convex}, other->bounds.max.y});
    }
}

void Mover::PushOut()
{
    for (Obstacle& obstacle : obstacles) {
        if (const Gap gap = obstacle.approach.GapAt(center); gap.distance < -Clearance)
            Travel(gap.normal * -gap.distance);
    }
}

void Mover::Walk(btVector3 remaining)
{
    const btVector3 wanted = remaining;
    const double startHeight = center.y();
    std::optional<Hit> slope;
    btVector3 lastWall(0, 0, 0);

    for (int leg = 0; leg < MaxWalkLegs && remaining.length() > LeastMotion; ++leg) {
        // A slope is followed only to its top, or a fast character would take off from it.
        const double rise = slope ? std::max(0.0, -remaining.dot(slope->normal) / slope->normal.y()) : 0;
        const double share = rise > 0 ? std::clamp((HeightAboveFeet(*slope) + Clearance) / rise, 0.0, 1.0) : 1;
        const auto hit = Travel((remaining + Up(rise)) * share);
        remaining *= 1 - share * (hit ? hit->fraction : 1);

        if (!hit || (IsStep(*hit) && !Travel(Up(HeightAboveFeet(*hit) + Clearance)))) {
            slope.reset();
        } else if (IsGentle(*hit)) {
            slope = hit;
        } else {
            flags.sides = true;
            const btVector3 wall = (hit->normal - Up(hit->normal.y())).safeNormalize();
            remaining -= wall * std::min(0.0, remaining.dot(wall));
            const bool cornered = remaining.dot(lastWall) < -LeastMotion || remaining.dot(wanted) <= 0;
            if (cornered)
                break;
            lastWall = wall;
        }
    }

    if (center.y() > startHeight) {
        const auto landing = Travel(Up(startHeight - center.y()));
        flags.below = landing && IsGround(*landing);
    }
}

void Mover::Lift(double height)
{
    btVector3 remaining = Up(height);
    for (int leg = 0; leg < MaxSlideLegs && remaining.y() * height > 0; ++leg) {
        const auto hit = Travel(remaining);
        if (!hit)
            return;
        if (height < 0 ? IsGround(*hit) : -hit->normal.y() >= gentleNormalY)
            break;
        flags.sides = true;
        remaining = (remaining - hit->normal * remaining.dot(hit->normal)) * (1 - hit->fraction);
        if (remaining.length() < LeastMotion)
            return;
    }
    // Being wedged between steep faces counts too, so that a character can jump out again.
    (height < 0 ? flags.below : flags.above) = true;
}

std::optional<Mover::Hit> Mover::Travel(const btVector3& motion)
{
    std::optional<Hit> first;
    for (Obstacle& obstacle : obstacles) {
        const auto impact = obstacle.approach.Sweep(center, motion);
        if (impact && (!first || impact->fraction < first->fraction))
            first = Hit{impact->fraction, impact->gap.normal, obstacle.top};
    }
    center += motion * (first ? first->fraction : 1);
    return first;
}

} // namespace

CollisionFlags CharacterController::Move(Vec3 motion)
{
    if (!body || !IsFinite(motion))
        return {};
    // A frame of no length must not lift the character off the ground.
    if (motion == Vec3())
        return {.below = grounded};

    const Vec3 position = Owner().Position();
    if (body->trail.empty() || body->trail.back() != position)
        body->trail.assign(1, position);

    Mover mover(CollisionWorld::Current(), *this, *body, Length(Flat(motion)) + std::abs(motion.y));
    mover.PushOut();
    if (motion.y > 0)
        mover.Lift(motion.y);
    mover.Walk(ToBullet(Flat(motion)));
    if (motion.y < 0)
        mover.Lift(motion.y);

    if (mover.Displacement() != Vec3()) {
        Owner().SetPosition(position + mover.Displacement());
        body->trail.push_back(Owner().Position());
    }
    grounded = mover.Flags().below;
    return mover.Flags();
}

Shape CharacterController::WorldShape() const
{
    Shape shape = CapsuleCollider::WorldShape();
    shape.rotation = Quat();
    return shape;
}

void CharacterController::OnEnabled()
{
    Collider::OnEnabled();
    body->isCharacter = true;
    grounded = false;
}
