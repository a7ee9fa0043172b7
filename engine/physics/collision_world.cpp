/*
 * Keeps the bodies in a bounding-volume tree and answers box and ray queries from it. A new or
 * changed body only joins the stale list, and `Current` places all of those before it hands out
 * the world. A reference kept across later moves therefore answers from old bounds. Both queries
 * fill the same `found` vector.
 */
#include "engine/physics/collision_world.hpp"

#include "engine/core/per_run.hpp"

namespace {

/// Metres of room that a moving body gets in the tree, so that most moves leave the tree alone.
constexpr double MovingMargin = 1;
/// Bullet joins groups of up to this many leaves by a search that takes cubic time.
constexpr int SmallestSplit = 4;

btDbvtVolume VolumeOf(const Bounds& bounds)
{
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<Body*>& bodies) : bodies(bodies) { bodies.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { bodies.push_back(static_cast<Body*>(leaf->data)); }

    std::vector<Body*>& bodies;
};

// A body is placed again after a change, so one already listed must not be added twice. The serial
// order lets one binary search settle both the place and the duplicate.
void Enlist(std::vector<Body*>& sorted, Body& body)
{
    const auto place = std::ranges::lower_bound(sorted, body.serial, {}, &Body::serial);
    if (place == sorted.end() || *place != &body)
        sorted.insert(place, &body);
}

} // namespace

Body::Body(Collider& collider) : collider(collider), serial(PerRun<CollisionWorld>().nextSerial++)
{
    MarkStale();
}

Body::~Body()
{
    PerRun<CollisionWorld>().Remove(*this);
}

void Body::MarkStale()
{
    if (!std::exchange(stale, true))
        PerRun<CollisionWorld>().staleBodies.push_back(this);
}

CollisionWorld& CollisionWorld::Current()
{
    auto& world = PerRun<CollisionWorld>();
    for (Body* body : world.staleBodies)
        world.Place(*body);
    world.staleBodies.clear();

    // A scene is built from one end to the other, which grows a lopsided tree.
    if (world.tree.m_leaves > 2 * world.leavesWhenBalanced) {
        // The leaf count must more than double before the next rebuild, which keeps this costly
        // step rare: after balancing 100 leaves, it comes at 201.
        world.tree.optimizeTopDown(SmallestSplit);
        world.leavesWhenBalanced = world.tree.m_leaves;
    }
    return world;
}

const std::vector<Body*>& CollisionWorld::Within(const Bounds& bounds)
{
    Collector collector(found);
    tree.collideTV(tree.m_root, VolumeOf(bounds), collector);
    // Leaves can be larger than their bodies by the moving margin, so the tree also returns near
    // misses.
    std::erase_if(found, [&](const Body* body) { return !body->bounds.Intersects(bounds); });
    return found;
}

const std::vector<Body*>& CollisionWorld::Along(Vec3 from, Vec3 to)
{
    Collector collector(found);
    btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), collector);
    return found;
}

void CollisionWorld::Place(Body& body)
{
    const Shape shape = body.collider.WorldShape();
    body.stale = false;
    body.convex = Convex(shape);
    body.bounds = shape.WorldBounds();

    btDbvtVolume volume = VolumeOf(body.bounds);
    if (body.leaf)
        tree.update(body.leaf, volume, MovingMargin);
    else
        body.leaf = tree.insert(volume, &body);

    // Placing waits for a query, by which time an enabled character has set `isCharacter`; the
    // constructor would be too early to choose a list.
    if (body.isCharacter)
        Enlist(characters, body);
    else if (body.collider.isTrigger)
        Enlist(triggers, body);
    else
        std::erase(triggers, &body);
}

void CollisionWorld::Remove(Body& body)
{
    // A body that goes before its first query has no leaf yet, but is still on the stale list,
    // where its pointer would dangle.
    if (body.leaf)
        tree.remove(body.leaf);
    if (body.stale)
        std::erase(staleBodies, &body);
    std::erase(characters, &body);
    std::erase(triggers, &body);
}
