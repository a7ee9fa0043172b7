/*
 * Tests rays, sphere casts, overlaps, the character controller and trigger contacts against simple
 * solids on one large floor. The fixture stands a character at the origin; tests add solids, move
 * it with Walk or Move and compare Feet with positions worked out from its radius of 0.5 and
 * height of 2. Queries see changes at once, whereas contacts are reported during Step. Toucher
 * records these in a string, which shows their order as well.
 */
#include "engine/core/instantiate.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "tests/support/engine_test.hpp"

#include <array>

namespace {

constexpr float Tolerance = 3e-3f;

/// Writes down its contacts: + for a meeting, = for a stay and - for a parting, each with the other's name.
struct Toucher : Component {
    std::string contacts;

    void OnTriggerEnter(Collider& other) override { contacts += "+" + other.Owner().Name(); }
    void OnTriggerStay(Collider& other) override { contacts += "=" + other.Owner().Name(); }
    void OnTriggerExit(Collider& other) override { contacts += "-" + other.Owner().Name(); }
};

template <typename T = BoxCollider>
T& Solid(Vec3 position, Vec3 scale, Vec3 degrees = {})
{
    // Shapes start at unit size and are scaled. The collider exists before it is placed, so
    // physics has to follow the later changes.
    Object& object = Object::Create("Solid");
    T& collider = object.Add<T>();
    object.SetPosition(position);
    object.SetLocalScale(scale);
    object.SetRotation(Euler(degrees));
    return collider;
}

/// A thin sheet across the way.
Object& Trigger(std::string name, float z)
{
    BoxCollider& box = Solid({0, 1, z}, {10, 2, 0.1f});
    box.isTrigger = true;
    box.Owner().SetName(std::move(name));
    return box.Owner();
}

/// Rises towards +Z from the ground at z = 2.
void Ramp(float degrees, float length)
{
    // A positive pitch lowers +Z, so rising takes a negative one. The offset puts the near edge of
    // the box's upper face, not its centre, at z = 2.
    const Quat tilt = Euler(-degrees, 0, 0);
    Solid(Vec3(0, 0, 2) + tilt * Vec3(0, -0.5f, length / 2), {40, 1, length}, {-degrees, 0, 0});
}

/// A floor the size of the world, with a character of radius 0.5 standing at the origin.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override
    {
        Start();
        // Half its thickness below zero, so the surface lies at y = 0. It covers x from -200 to
        // 200 and z from -300 to 2100.
        floor = Solid({0, -0.5f, 900}, {400, 1, 2400});
        character = Object::Create("Hero").Add<CharacterController>();
        // Lifts the body by half its height, which makes the object's position the point at its
        // feet.
        character->center = WorldUp;
    }

    Vec3 Feet() const { return character->Owner().Position(); }
    void Teleport(Vec3 position) { character->Owner().SetPosition(position); }

    /// Moves as the game does: once along the ground and once down, each frame.
    void Walk(Vec3 velocity, float seconds, int framesPerSecond = 60)
    {
        const float frame = 1.0f / static_cast<float>(framesPerSecond);
        // Rounding keeps a whole frame from being lost when the division comes out just below a
        // whole number.
        for (int i = RoundToInt(seconds / frame); i > 0; --i) {
            character->Move(velocity * frame);
            // Falls at 2 units per second and, as the last move, decides whether the character
            // counts as grounded.
            character->Move(WorldUp * -2.0f * frame);
        }
    }

    Ref<Collider> floor;
    Ref<CharacterController> character;
};

testing::AssertionResult Near(Vec3 actual, Vec3 expected)
{
    return testing::AssertionResult(Distance(actual, expected) <= Tolerance)
           << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(PhysicsTest, RaysHitAHugeFloorExactly)
{
    for (int i = 0; i < 500; ++i) {
        // The aim stays on the floor, and its distance keeps the character at the origin out of
        // the way. The eye is 2 to 22 above the floor, well within the range of 250.
        const Vec3 aim{Random::Range(-190.0f, 190.0f), 0, Random::Range(50.0f, 2000.0f)};
        const Vec3 eye = aim + Vec3(0, 12, 0) + Random::InsideUnitSphere() * 10.0f;
        const auto hit = Physics::Raycast({eye, Normalized(aim - eye)}, 250);
        ASSERT_TRUE(hit);
        ASSERT_TRUE(Near(hit->point, aim));
        ASSERT_TRUE(Near(hit->normal, WorldUp));
    }
}

TEST_F(PhysicsTest, EachShapeHasItsSizeForRaysAndBounds)
{
    // A sphere takes its largest scale, so 1, 4, 1 gives radius 2. A capsule is 2 high at scale 1
    // and takes the larger of its two side scales: 1, 3, 2 is 6 long with radius 1, and lies along
    // x after the turn.
    const std::pair<Collider*, Vec3> extents[] = {
        {&Solid({10, 9, 0}, {2, 4, 6}, {0, 90, 0}), {3, 2, 1}},
        {&Solid<SphereCollider>({20, 9, 0}, {1, 4, 1}), {2, 2, 2}},
        {&Solid<CapsuleCollider>({30, 9, 0}, {1, 3, 2}, {0, 0, 90}), {3, 1, 1}},
        {&Solid<CylinderCollider>({40, 9, 0}, {4, 0.5f, 4}), {2, 0.5f, 2}},
    };
    for (const auto& [collider, expected] : extents) {
        EXPECT_TRUE(Near(collider->WorldBounds().Extents(), expected));
        for (const Vec3& axis : {WorldRight, WorldUp, WorldForward}) {
            const auto hit = Physics::Raycast({collider->Owner().Position() + axis * 5.0f, -axis}, 9);
            ASSERT_TRUE(hit && hit->collider == collider);
            EXPECT_NEAR(hit->distance, 5 - glm::dot(expected, axis), Tolerance);
        }
    }
}

TEST_F(PhysicsTest, QueriesFollowMovesSwitchesLayersAndCopies)
{
    // Names the first body along +Z by its rounded z, with 0 for no hit.
    const auto firstHit = [](LayerMask mask = AllLayers, Triggers triggers = Triggers::Ignore) {
        const auto hit = Physics::Raycast({{0, 1, 0}, WorldForward}, 50, mask, triggers);
        return hit ? RoundToInt(hit->collider->Owner().Position().z) : 0;
    };
    EXPECT_EQ(firstHit(), 0) << "the ray starts inside the character";
    Solid({0, 1, 40}, Vec3(1)).Owner().SetLayer(3);
    Trigger("Sheet", 5);
    Object& parent = Object::Create("Parent");
    Object& box = Solid({0, 1, 10}, Vec3(1)).Owner();
    box.SetParent(&parent);
    EXPECT_EQ(firstHit(), 10);
    EXPECT_EQ(firstHit(MaskOf(3)), 40);
    EXPECT_EQ(firstHit(AllLayers, Triggers::Hit), 5);

    parent.SetPosition({0, 0, 20});
    // No frame has passed since the parent moved, yet the ray finds the child in its new place.
    EXPECT_EQ(firstHit(), 30);
    // The copy has no parent and keeps the local position, so it stands at z = 10 and not at 30.
    Object& copy = Instantiate(box);
    parent.SetActive(false);
    EXPECT_EQ(firstHit(), 10);
    copy.Destroy();
    // Destruction waits for the end of the frame, unlike switching off, which acts at once.
    Step();
    EXPECT_EQ(firstHit(), 40);
    parent.SetActive(true);
    EXPECT_EQ(firstHit(), 30);
}

TEST_F(PhysicsTest, SphereQueriesUseTrueShapesAndKeepToTheirBuffers)
{
    // Out of order on purpose of the checks below, which expect the nearest hits first.
    for (const float z : {9.0f, 3.0f, 12.0f, 6.0f})
        Solid({5, 1, z}, Vec3(1));
    std::array<RaycastHit, 2> hitBuffer;
    const auto hits = Physics::SphereCast({{5.7f, 1, 0}, WorldForward}, 0.25f, 20, hitBuffer);
    ASSERT_EQ(hits.size(), 2u);
    // The sphere passes 0.2 beside the box's face at x = 5.5 and meets the edge when its centre is
    // 0.15 short of z = 2.5, at 2.35. A box merely grown by the radius would be met at 2.25. Of
    // four boxes in the way, the two nearest fill the buffer.
    EXPECT_NEAR(hits[0].distance, 2.35f, Tolerance);
    EXPECT_NEAR(hits[1].distance, 5.35f, Tolerance);
    EXPECT_TRUE(Physics::SphereCast({{5.8f, 1, 0}, WorldForward}, 0.25f, 20, hitBuffer).empty());
    // The sphere already overlaps the box at the start. That counts when it moves into the box,
    // but not when it moves away.
    EXPECT_EQ(Physics::SphereCast({{5, 1, 2.4f}, WorldForward}, 0.25f, 1, hitBuffer).size(), 1u);
    EXPECT_TRUE(Physics::SphereCast({{5, 1, 2.4f}, -WorldForward}, 0.25f, 1, hitBuffer).empty());
    // A caster inside a body of its own, with a part of it ahead, sees only what lies beyond them.
    Object& caster = Solid({5, 1, 0}, Vec3(1)).Owner();
    Solid({5, 1, 1.5f}, Vec3(1)).Owner().SetParent(&caster);
    const Ray fromInside{{5, 1, -0.3f}, WorldForward};
    const auto past = Physics::SphereCast(fromInside, 0.25f, 20, hitBuffer, AllLayers, Triggers::Ignore, &caster);
    ASSERT_EQ(past.size(), 2u);
    // From z = -0.3 to contact with the box front at 2.5 is 2.8 less the radius 0.25.
    EXPECT_NEAR(past[0].distance, 2.55f, Tolerance);
    EXPECT_TRUE(Physics::SphereCast(fromInside, 0.25f, 20, hitBuffer)[0].collider->Owner().IsWithin(caster));

    std::array<Collider*, 3> buffer;
    // The point is 1.273 from the character's axis, so 0.773 from its surface: 0.7 misses and 0.8
    // touches. The corner of its bounding box would be only 0.566 away.
    EXPECT_TRUE(Physics::OverlapSphere({0.9f, 1, 0.9f}, 0.7f, buffer).empty());
    ASSERT_EQ(Physics::OverlapSphere({0.9f, 1, 0.9f}, 0.8f, buffer).size(), 1u);
    EXPECT_EQ(buffer[0], character);
    // More bodies than that are in reach; the search ends with a full buffer.
    EXPECT_EQ(Physics::OverlapSphere({}, 50, buffer).size(), 3u);
}

TEST_F(PhysicsTest, ReportsGroundAndCeilingAndStandsStillWhenDisabled)
{
    Solid({0, 4, 0}, {4, 1, 4});
    EXPECT_TRUE(character->Move({0, 9, 0}).above);
    // The ceiling's underside is at 3.5 and the character is 2 high.
    EXPECT_TRUE(Near(Feet(), {0, 1.5f, 0}));
    EXPECT_FALSE(character->Move({0, -1, 0}).below);
    EXPECT_TRUE(character->Move({0, -9, 0}).below);
    // A move of zero keeps the ground found before.
    character->Move({});
    EXPECT_TRUE(character->IsGrounded());

    character->SetEnabled(false);
    // A disabled controller ignores the move altogether.
    character->Move(WorldForward);
    EXPECT_TRUE(Near(Feet(), {}));
}

TEST_F(PhysicsTest, KeepsItsSpeedAndGroundOverSeamsFarFromTheOrigin)
{
    floor->SetEnabled(false);
    // Tiles of length 5 laid end to end: the run of 600 times 0.25 crosses 30 seams, and none may
    // count as a wall or a gap.
    for (int i = 0; i < 40; ++i)
        Solid({0, -0.5f, 2000 + 5.0f * static_cast<float>(i)}, {50, 1, 5});
    Teleport({0, 0, 2000});
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_FALSE(character->Move({0, 0, 0.25f}).sides);
        ASSERT_TRUE(character->Move({0, -0.001f, 0}).below);
    }
    EXPECT_TRUE(Near(Feet(), {0, 0, 2150}));
}

TEST_F(PhysicsTest, SlidesAlongAWallIntoItsCorner)
{
    Solid({0, 2, 3}, {100, 4, 1});
    Solid({20, 2, 0}, {1, 4, 100});
    Walk({5, 0, 5}, 2);
    // The wall's face at 2.5 less the radius stops z at 2, while x goes on at its full 5 per
    // second.
    EXPECT_TRUE(Near(Feet(), {10, 0, 2}));
    Walk({5, 0, 5}, 3);
    // The side wall's face is at 19.5, so x ends at 19 instead of 25.
    EXPECT_TRUE(Near(Feet(), {19, 0, 2}));
    EXPECT_TRUE(character->Move(WorldForward).sides);
}

TEST_F(PhysicsTest, WalksOntoStepsButNotOntoAnythingTaller)
{
    // The first step is 0.28 high and begins at z = 2; the second rises another 0.37 at z = 10 and
    // is too tall.
    Solid({0, 0, 52}, {10, 0.56f, 100});
    Solid({0, 0, 60}, {10, 1.3f, 100});
    for (const float speed : {1.0f, 6.0f, 100.0f}) {
        Teleport({});
        Walk({0, 0, speed}, 20 / speed, 20);
        EXPECT_NEAR(Feet().y, 0.28f, Tolerance) << speed;
        // The second step's edge meets the rounded foot 0.13 below the centre of its curve, where
        // the body is only 0.483 wide to the side, so it stops at 10 - 0.483.
        EXPECT_NEAR(Feet().z, 9.517f, 0.01f) << speed;
        EXPECT_TRUE(character->IsGrounded());
    }
}

TEST_F(PhysicsTest, ClimbsAGentleSlopeStandsOnItAndDoesNotTakeOff)
{
    Ramp(30, 8);
    // Climbing does not cost distance along the ground: one second at 5 ends at z = 5.
    Walk({0, 0, 5}, 1);
    Walk({}, 1);
    // The slope is 3 tan 30 = 1.732 high there, and the round foot rests 0.077 above it. A second
    // of standing must not slide it down.
    EXPECT_TRUE(Near(Feet(), {0, 1.809f, 5}));
    EXPECT_TRUE(character->IsGrounded());
    character->Move({0, 0, 30});
    // A single move leads over the ramp's top, 4 high near z = 8.9, and ends at its starting
    // height instead of keeping the climb.
    EXPECT_TRUE(Near(Feet(), {0, 1.809f, 35}));
}

TEST_F(PhysicsTest, NeitherClimbsNorStandsOnASteepSlope)
{
    Ramp(60, 8);
    Walk({0, 0, 10}, 2);
    EXPECT_NEAR(Feet().y, 0, Tolerance);
    // Dropped above the slope, it has to slide all the way down to the floor.
    Teleport({0, 5, 4});
    Walk({}, 5);
    EXPECT_NEAR(Feet().y, 0, Tolerance);
}

TEST_F(PhysicsTest, IsBlockedByOtherCharactersAndPushedOutOfOverlaps)
{
    Instantiate(character->Owner(), {0, 0, 3}, Quat());
    Walk({0, 0, 5}, 1);
    // Two radii of 0.5 keep the centres 1 apart.
    EXPECT_TRUE(Near(Feet(), {0, 0, 2}));

    Teleport({0, 0, 3});
    // Standing inside the other one, it is pushed out without any motion of its own along the
    // ground.
    Walk({}, 0.5f);
    EXPECT_NEAR(Distance(Feet(), {0, 0, 3}), 1, 0.05f);
    Teleport({9, -0.6f, 0});
    Walk({}, 0.1f);
    EXPECT_TRUE(Near(Feet(), {9, 0, 0}));
}

TEST_F(PhysicsTest, NeverLeavesAClutteredYardOfThinWallsAtTopSpeed)
{
    // Three walls, each 8 from the centre and 120 degrees apart, enclose a triangle. At 100 per
    // second and 20 frames a step is 5 long, against walls 0.02 thick.
    for (const float yaw : {10.0f, 130.0f, 250.0f})
        Solid(Euler(0, yaw, 0) * Vec3(0, 0, 8), {40, 200, 0.02f}, {0, yaw, 0});
    for (int i = 0; i < 6; ++i) {
        const Vec3 place = Euler(0, 60.0f * static_cast<float>(i), 0) * Vec3(0, 0, 5);
        Solid(place, {2, 0.4f, 3}, Random::InsideUnitSphere() * 60.0f);
        Solid<CylinderCollider>(place * 1.5f, {1, 3, 1});
        Solid<SphereCollider>(place * 0.5f, Vec3(0.8f));
    }
    float travelled = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        const Vec3 before = Feet();
        Walk(Euler(0, Random::Range(0.0f, 360.0f), 0) * Vec3(0, 0, 100), 0.05f, 20);
        travelled += Distance(before, Feet());
        ASSERT_GT(Feet().y, -Tolerance);
        // Inner face at 7.99 less the radius of 0.5, measured along each wall's normal.
        for (const float yaw : {10.0f, 130.0f, 250.0f})
            ASSERT_LT(glm::dot(Feet(), Euler(0, yaw, 0) * WorldForward), 7.49f + Tolerance);
    }
    // Shows that the character kept moving and did not pass the test by being stuck.
    EXPECT_GT(travelled, 6000);
}

TEST_F(PhysicsTest, BothSidesHearEnterStayAndExit)
{
    const auto& hero = character->Owner().Add<Toucher>();
    const auto& sheet = Trigger("A", 2).Add<Toucher>();
    for (const float stride : {1.0f, 1.0f, 0.0f, 1.0f, 1.0f}) {
        character->Move({0, 0, stride});
        Step();
    }
    // The second stride brings it into the sheet, the pause gives the stay and the fourth stride
    // leaves it.
    EXPECT_EQ(hero.contacts, "+A=A-A");
    EXPECT_EQ(sheet.contacts, "+Hero=Hero-Hero");
}

TEST_F(PhysicsTest, NoTriggerIsMissedAtSpeedAndATeleportTouchesNone)
{
    auto& hero = character->Owner().Add<Toucher>();
    // An enter and its exit fall into separate frames, even when the body is already past.
    // Emptying the string sets each check apart.
    const auto contactsOfTwoFrames = [&] {
        Step();
        Step();
        return std::exchange(hero.contacts, "");
    };
    Object& first = Trigger("A", 3);
    Object& second = Trigger("B", 2);
    Walk({0, 0, 100}, 0.05f, 20);
    // One frame of 5 units crosses both sheets. A is reported first though B is nearer, so the
    // order is not that of the path.
    EXPECT_EQ(contactsOfTwoFrames(), "+A+B-A-B");

    Teleport({});
    EXPECT_EQ(contactsOfTwoFrames(), "");
    Teleport({0, 0, 5});
    // The sweep begins where the teleport ended, so the sheets at 2 and 3 between the origin and
    // there stay untouched.
    character->Move(WorldForward);
    EXPECT_EQ(contactsOfTwoFrames(), "");

    first.SetPosition({0, 1, 9});
    EXPECT_EQ(contactsOfTwoFrames(), "+A-A") << "it swept over a standing character";

    second.SetPosition({0, 1, 12});
    // B and the character both go 10 ahead in the same frame, so the gap of 4 between them never
    // closes. Only A, at rest at z = 9, is crossed.
    character->Move({0, 0, 10});
    EXPECT_EQ(contactsOfTwoFrames(), "+A-A") << "the character kept ahead of B";

    Teleport({0, 0, 12});
    Step();
    second.Destroy();
    // A teleport into a trigger does touch it. The destroyed sheet still gives one stay, as it
    // lives until the frame ends, and then no exit.
    EXPECT_EQ(contactsOfTwoFrames(), "+B=B");
}

} // namespace
