/*
 * Feeds touch, mouse and scripted turns to the orbit camera and checks where it ends up. Input
 * goes to the host and is followed by a step, after which yaw, pitch and the camera object's
 * position are compared. The last two tests let time run to see how turns and shakes overlap.
 */
#include "engine/core/time.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/player_test.hpp"

namespace {

class OrbitCamera : public PlayerTest {
protected:
    void DragFinger(Vec2 from, Vec2 by)
    {
        for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            host.Send(TouchChange{0, phase, phase == TouchPhase::Began ? from : from + by});
            Step();
        }
    }

    float DistanceFromLookPoint() const
    {
        return Distance(camera->Owner().Position(), PlayerPosition() + WorldUp * 2.0f);
    }
};

TEST_F(OrbitCamera, FollowsTheMouseOnlyWithTheRightButtonAndKeepsItsPitchInRange)
{
    host.Send(MouseMove{{700, 300}, {100, 0}});
    Step();
    EXPECT_EQ(camera->yaw, 0);

    host.Send(MouseButtonChange{MouseButton::Right, true});
    // 450 pixels give 90 degrees, so the mouse turns 0.2 degrees per pixel. The huge vertical move
    // runs into the upper pitch limit of 70.
    host.Send(MouseMove{{800, 300}, {450, -5000}});
    Step();
    EXPECT_NEAR(camera->yaw, 90, 0.01);
    EXPECT_EQ(camera->pitch, 70);
    EXPECT_NEAR(camera->Owner().Position().x, -5 * std::cos(70 * DegreesToRadians), 0.01);
    EXPECT_NEAR(DistanceFromLookPoint(), 5, 0.01);
}

TEST_F(OrbitCamera, FollowsOnlyAFingerThatBeganOnTheFreeRightHalf)
{
    host.facts.isMobile = true;
    Restart();
    UI::AddPanel(UI::AddScreen("Screen"), "Panel", UI::Pinned(Anchor::TopRight, {}, {300, 300}));
    Step();

    // Neither drag may count: x = 640 is still the left half, and the second finger begins on the
    // panel.
    DragFinger({640, 300}, {100, 0});
    DragFinger({1200, 650}, {-400, 0});
    EXPECT_EQ(camera->yaw, 0);

    DragFinger({641, 300}, {100, 500});
    EXPECT_NEAR(camera->yaw, 30, 0.01);
    EXPECT_EQ(camera->pitch, 10);
}

TEST_F(OrbitCamera, GuidedTurnTakesTheShortWayIgnoresDragsAndGoesOnInAPause)
{
    Object& point = Object::Create("Point");
    point.SetPosition(Euler(0, 10, 0) * WorldForward * 5.0f);
    // From 350 the point at 10 degrees is 20 degrees ahead, so yaw passes 360 halfway and ends at
    // 370 instead of wrapping. The pitch of 90 is held to 70.
    camera->yaw = 350;
    camera->OrbitToward(&point, 1, 90);
    Run(0.25);
    host.Send(MouseButtonChange{MouseButton::Right, true});
    host.Send(MouseMove{{800, 300}, {450, 0}});
    Run(0.25);
    EXPECT_NEAR(camera->yaw, 360, 0.1);

    Time::SetScale(0);
    Run(0.6);
    EXPECT_NEAR(camera->yaw, 370, 0.01);
    EXPECT_EQ(camera->pitch, 70);
}

TEST_F(OrbitCamera, ShortShakeDoesNotCutALongOneShort)
{
    Run(0.1);
    const Vec3 rest = camera->Owner().Position();
    camera->Shake(1, 0.1f);
    // Stronger but over after 0.25 s, so movement at 0.5 s can come only from the first shake.
    camera->Shake(0.25f, 0.16f);
    Run(0.5);
    EXPECT_GT(Distance(camera->Owner().Position(), rest), 0.001);
    Run(0.55);
    EXPECT_NEAR(Distance(camera->Owner().Position(), rest), 0, 1e-4);
}

} // namespace
