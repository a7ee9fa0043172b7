/*
 * Drives a bot's body over simulated frames and checks where it ends up: at its destination,
 * beside obstacles or where a knockback dropped it. Orders go in through SetDestination or
 * ApplyKnockback, and the body moves when Step, Run or RunUntil advances the clock. Bodies start
 * at the origin and walk along +z, so x shows a sidestep and z shows progress.
 */
#include "tests/heist/bot_test.hpp"
#include "tests/support/allocation_count.hpp"

namespace {

using BotAgentTest = BotTest;

TEST_F(BotAgentTest, ComesToRestOnItsDestinationHoweverLongItsStrides)
{
    for (const double points : {1.0, 40.0, 2.5e6}) {
        BotAgent& bot = AddBody(CreateAt({}));
        bot.SetSpeedPoints(points);
        bot.SetDestination({0, 7, 20});
        for (int frame = 0; frame < 400 && bot.HasDestination(); ++frame)
            Step(0.05);
        EXPECT_FALSE(bot.HasDestination()) << points;
        EXPECT_LE(bot.DistanceTo({0, 0, 20}), 0.05f) << points;
        // The destination lies at height 7, yet the body has to stay on the ground.
        EXPECT_NEAR(bot.Owner().Position().y, 0, 0.02f);
        bot.Owner().Destroy();
        Step();
    }
}

TEST_F(BotAgentTest, BendsLeftRoundSolidThingsButNotRoundTriggersOrItself)
{
    BotAgent& bot = AddBody(CreateAt({}));
    AddBox(CreateAt({0, 1, 3}), Vec3(2), true);
    AddBox(CreateAt({0, 1, 10}), Vec3(2), false);
    bot.SetDestination({0, 0, 15});

    ASSERT_TRUE(RunUntil([&] { return bot.Owner().Position().z > 6; }, 5));
    EXPECT_NEAR(bot.Owner().Position().x, 0, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return bot.Owner().Position().z > 10; }, 5));
    // The solid box reaches from x -1 to 1, so an x below -1.3 leaves room for most of the 0.4
    // capsule radius.
    EXPECT_LT(bot.Owner().Position().x, -1.3f);
    EXPECT_TRUE(RunUntil([&] { return bot.HasArrived(0); }, 5));
}

TEST_F(BotAgentTest, StepsAsideFromWhatItsProbesPassOver)
{
    BotAgent& bot = AddBody(CreateAt({}));
    AddBox(CreateAt({0, 0.25f, 1}), {1.5f, 0.5f, 0.5f}, false);
    bot.SetDestination({0, 0, 6});

    Run(1.1);
    // The capsule's front starts at z 0.4 and the box at 0.75, so a blocked body cannot gain 0.5.
    EXPECT_LT(bot.DistanceTo({}), 0.5f);
    EXPECT_TRUE(RunUntil([&] { return bot.HasArrived(0.5f); }, 5));
}

TEST_F(BotAgentTest, AKnockbackThrowsItAwayAndAlwaysEnds)
{
    const struct {
        const char* what;
        Vec3 from;
        float push;
        float lift;
        Vec3 direction;
    } cases[] = {{"away from the guard", {-1, 5, 0}, 8, 5, WorldRight},
                 {"backwards from its own spot", {}, 8, 5, -WorldForward},
                 {"straight up without a push", {-1, 0, 0}, -8, 5, {}},
                 {"too weak to leave the ground", {-1, 0, 0}, 8, 0, WorldRight}};
    for (const auto& [what, from, push, lift, direction] : cases) {
        SCOPED_TRACE(what);
        BotAgent& bot = AddBody(CreateAt({}));
        Run(0.1);
        bot.SetDestination({0, 0, 30});
        bot.ApplyKnockback(from, push, lift);
        EXPECT_TRUE(bot.IsStunned());
        ASSERT_TRUE(RunUntil([&] { return !bot.IsStunned(); }, 1));

        const Vec3 landing = Flat(bot.Owner().Position());
        EXPECT_LT(Distance(Normalized(landing), direction), 0.01f);
        Run(0.5);
        // The destination was set before the knockback, and the body still stays where it landed,
        // so a knockback also cancels the walk.
        EXPECT_LT(bot.DistanceTo(landing), 0.01f);
        bot.Owner().Destroy();
        Step();
    }
}

TEST_F(BotAgentTest, WalkingProbingAndSidesteppingAllocateNothing)
{
    // A counter that saw nothing would let the zero below pass, so it is tried on a known
    // allocation first.
    ASSERT_GT(CountAllocations([] { Object::Create("The counter sees this"); }), 0);

    // It is walled in, so it runs through every probe and then gets stuck.
    BotAgent& bot = AddBody(CreateAt({}));
    // Boxes 4 wide with centres 3 away have their near faces 1 unit from the origin on four sides.
    for (const Vec3& side : {WorldRight, -WorldRight, WorldForward, -WorldForward})
        AddBox(CreateAt(side * 3.0f), Vec3(4), false);
    bot.SetDestination({0, 0, 30});
    Run(3);
    EXPECT_EQ(CountAllocations([this] { Run(10); }), 0);
    EXPECT_TRUE(bot.HasDestination());
}

} // namespace
