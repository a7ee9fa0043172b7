/*
 * Plays the character through running, jumping, knockback, guided turns and carrying, one
 * behaviour per test. Keys and direct calls start a movement, simulated time carries it on, and
 * the result is read from the player's position, rotation and animator. Expected distances come
 * from the ballistic formulas with gravity 9.81. The carrying tests need little or no time to
 * pass, as they look at animator flags and at the bounds of a held mesh.
 */
#include "engine/render/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "player/character/carrying_pose.hpp"
#include "player/character/side_carry.hpp"
#include "tests/support/player_test.hpp"

namespace {

class Character : public PlayerTest {
protected:
    // The base set-up has to come first, because there is no player to run before it. The tests
    // then start from a character that has already been through a few frames.
    void SetUp() override
    {
        PlayerTest::SetUp();
        Run(0.1);
    }

    Animator& Animation() const { return *player->animator; }
};

TEST_F(Character, RunsAwayFromTheCameraAndIsNoFasterOnADiagonal)
{
    camera->yaw = 90;
    Step();
    host.Send(KeyChange{Key::W, true});
    // Speed ramps up instead of jumping to its full value: 0.11 s gives half of it. Small steps
    // keep the reading close to that moment, and the stop further down is allowed 0.23 s.
    Run(0.11, 0.01);
    EXPECT_NEAR(player->CurrentMoveSpeed(), player->MoveSpeed() / 2, 0.01);
    Run(1);
    EXPECT_GT(PlayerPosition().x, 2);
    EXPECT_NEAR(PlayerPosition().z, 0, 0.01);
    EXPECT_NEAR(player->Owner().Forward().x, 1, 0.01);
    EXPECT_EQ(Animation().GetFloat("HorizontalSpeed"), player->MoveSpeed());

    host.Send(KeyChange{Key::D, true});
    const Vec3 before = PlayerPosition();
    Run(1);
    // Two keys added without normalising would cover about 1.41 times this distance in the same
    // second.
    EXPECT_NEAR(Distance(before, PlayerPosition()), player->MoveSpeed(), 0.01);

    host.Send(KeyChange{Key::W, false});
    host.Send(KeyChange{Key::D, false});
    Run(0.23, 0.01);
    EXPECT_EQ(player->CurrentMoveSpeed(), 0);
}

TEST_F(Character, JumpsOnlyFromTheGround)
{
    Press(Key::Space);
    Run(0.3);
    EXPECT_FALSE(Animation().GetBool("IsGrounded"));
    // Pressed in mid-air, this must add no height. A launch at 8 peaks at 64 / 19.62, about 3.26,
    // and a second jump would go past that.
    Press(Key::Space);

    float highest = 0;
    ASSERT_TRUE(RunUntil([&] {
        highest = std::max(highest, PlayerPosition().y);
        return player->IsGrounded();
    }));
    EXPECT_NEAR(highest, 8 * 8 / (2 * 9.81), 0.1);
    EXPECT_NEAR(PlayerPosition().y, 0, 0.02);
}

TEST_F(Character, IsThrownTowardHomeUntilItLandsWhateverIsPressed)
{
    host.Send(KeyChange{Key::W, true});
    player->ApplyGuardKnockback(8, 5);
    Run(0.2);
    EXPECT_EQ(Animation().CurrentState(), "falling");

    ASSERT_TRUE(RunUntil([&] { return !player->IsKnockedBack(); }, 2));
    // Rising at 5 and falling back takes 2 * 5 / 9.81, about 1.02 s, which at 8 per second throws
    // the player some 8.15 backwards. W is held all along, yet it moves the player forward again
    // only after the landing.
    EXPECT_NEAR(PlayerPosition().z, -8 * (2 * 5 / 9.81), 0.25);
    EXPECT_EQ(Animation().CurrentState(), "Idle 0");
    Run(1);
    EXPECT_GT(PlayerPosition().z, -7);
}

TEST_F(Character, KnockbackThatNeverLeavesTheGroundEndsByItself)
{
    // Without upward speed there is no landing to wait for, so a time limit has to end the push;
    // the distance is 8 times that limit.
    player->ApplyGuardKnockback(8, 0);
    Step();
    EXPECT_TRUE(player->IsKnockedBack());
    Run(0.5);
    EXPECT_FALSE(player->IsKnockedBack());
    EXPECT_NEAR(PlayerPosition().z, -8 * RunningCharacter::GroundedKnockbackLimit, 0.2);
}

TEST_F(Character, TeleportEndsAKnockbackAtRestAtTheStart)
{
    MovePlayerTo({5, 0, 40});
    player->ApplyGuardKnockback(8, 5);
    Run(0.2);
    player->TeleportToStart();
    EXPECT_FALSE(player->IsKnockedBack());
    // The extra half second shows that no speed from the interrupted flight is left to carry the
    // player off the start.
    Run(0.5);
    EXPECT_NEAR(Length(PlayerPosition()), 0, 0.02);
}

TEST_F(Character, GuidedTurnWinsOverRunningAndIgnoresAPointOverhead)
{
    Object& point = Object::Create("Point");
    // A point straight overhead has no horizontal direction, so the character keeps facing +Z, as
    // it does for a null point.
    point.SetPosition({0, 9, 0});
    player->FaceTowards(&point, 0);
    player->FaceTowards(nullptr, 0);
    Step();
    EXPECT_NEAR(player->Owner().Forward().z, 1, 1e-4);

    point.SetPosition({-4, 9, 0});
    host.Send(KeyChange{Key::W, true});
    player->FaceTowards(&point, 1);
    // The point now lies toward -X, a quarter turn to the left. Half of the one-second turn covers
    // 45 of the 90 degrees, and 0 - 45 reads as 315.
    Run(0.5);
    EXPECT_NEAR(EulerAngles(player->Owner().Rotation()).y, 315, 0.5);
}

TEST_F(Character, StaysInTheWorldAtTheLargestSpeed)
{
    // Infinite points must still give a finite speed, and movement at that speed must not push the
    // position to infinity or NaN.
    speed->AddSpeedFree(std::numeric_limits<double>::infinity());
    Press(Key::W);
    Run(0.5);
    EXPECT_TRUE(IsFinite(PlayerPosition()));
}

TEST_F(Character, KeepsItsArmsUpWhileAnyCarrierHoldsSomething)
{
    CarryingPose::Set(&Animation(), "PickUp", *wallet, true);
    CarryingPose::Set(&Animation(), "PickUp", *speed, true);
    // A repeated hold by the same carrier counts once, so one release further down is enough. The
    // wallet and the speed manager serve here merely as two distinct carriers.
    CarryingPose::Set(&Animation(), "PickUp", *speed, true);
    CarryingPose::Set(&Animation(), "PickUp", *wallet, false);
    EXPECT_TRUE(Animation().GetBool("PickUp"));
    CarryingPose::Set(&Animation(), "PickUp", *speed, false);
    EXPECT_FALSE(Animation().GetBool("PickUp"));
}

TEST_F(Character, TakesEachCarriersOwnPoseForAsLongAsThatCarrierHoldsSomething)
{
    CarryingPose::Set(&Animation(), "PickUp", *wallet, true);
    CarryingPose::Set(&Animation(), "HoldOnArm", *speed, true);
    EXPECT_TRUE(Animation().GetBool("PickUp"));
    EXPECT_TRUE(Animation().GetBool("HoldOnArm"));

    CarryingPose::Set(&Animation(), "PickUp", *wallet, false);
    EXPECT_FALSE(Animation().GetBool("PickUp")) << "what another carrier holds keeps its own pose only";
    EXPECT_TRUE(Animation().GetBool("HoldOnArm"));
    // This carrier never held anything as PickUp, so the release has nothing to undo.
    CarryingPose::Set(&Animation(), "PickUp", *speed, false);
    EXPECT_TRUE(Animation().GetBool("HoldOnArm")) << "letting go under one name leaves the other alone";
    CarryingPose::Set(&Animation(), "HoldOnArm", *speed, false);
    EXPECT_FALSE(Animation().GetBool("HoldOnArm"));
}

TEST_F(Character, HoldsALoadOnItsArmAndKeepsATallerOneUnderTheTopOrOnTheGround)
{
    Object& body = player->Owner();
    body.SetRotation(Euler(0, 90, 0));
    Object& point = body.CreateChild("Hand", {0, 1.8f, 0});
    point.SetLocalScale(0.5f);
    const SideCarry& side = point.Add<SideCarry>([](SideCarry& hold) {
        hold.innerSide = 0.4f;
        hold.seat = 1.2f;
        hold.top = 2;
        hold.lowest = 0.1f;
        hold.grip = 0.1f;
        hold.trueHeight = 1;
    });
    // Held as tall as the square root of the height it stands, whatever the point's own scale was.
    const struct {
        float standing;
        float height;
        // The underside rests at the seat, 1.2, while the load fits below the top, 2. At height
        // 1.2 it sinks to 2 - 1.2 = 0.8, and at height 3 it would reach -1, so it stops at the
        // lowest allowed 0.1.
        float underside;
    } loads[] = {{0.09f, 0.3f, 1.2f}, {0.64f, 0.8f, 1.2f}, {1.44f, 1.2f, 0.8f}, {3.61f, 1.9f, 0.1f}, {9, 3, 0.1f}};

    Ref<Object> held;
    for (const auto& load : loads) {
        // Swapped in one frame, as a carrier does when what it holds changes.
        if (held)
            held->Destroy();
        held = Model::Of(Primitive::Cube).Instantiate(&point);
        // An arbitrary offset that the carry has to replace, since the expected bounds do not
        // depend on it.
        held->SetLocalPosition({5, -3, 7});
        held->SetLocalScale({3, load.standing, 1});
        Step();
        Bounds bounds = held->Get<MeshRenderer>()->WorldBounds();
        bounds.min -= body.Position();
        bounds.max -= body.Position();
        EXPECT_NEAR(bounds.min.y, load.underside, 1e-4f) << load.height;
        EXPECT_NEAR(bounds.Size().y, load.height, 1e-4f) << load.standing;
        // The character faces +X, so its right is -Z.
        EXPECT_NEAR(bounds.max.z, -side.innerSide, 1e-4f) << load.height;
        // A third of the load's length reaches ahead of the grip and the other two thirds trail
        // behind it.
        EXPECT_NEAR(bounds.max.x - bounds.Size().x / 3, side.grip, 1e-4f) << load.height;
    }
}

} // namespace
