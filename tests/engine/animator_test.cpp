/*
 * Drives the animator of a small doll model, whose states come from inline JSON, by parameters and
 * by state names. SetUp starts the engine and keeps the animator of one instance; the tests then
 * step the clock and read the current state, its normalized time or the posed hand.
 */
#include "engine/render/animator.hpp"
#include "engine/render/model_library.hpp"
#include "tests/support/engine_test.hpp"

namespace {

constexpr std::string_view Content = R"({
    "animations": {"moves": {
        "states": [
            {"name": "stunned", "when": "never", "moves": ["root y hold 9"]},
            {"name": "run", "when": "Speed > 0.1 & !Asleep", "fade": 0.5, "pace": ["Speed", 2, 0.5, 3],
             "moves": ["root y hold 1"]},
            {"name": "idle", "seconds": 2, "moves": ["arm x hold 1"]}],
        "overlays": [{"when": "Carrying", "moves": ["arm pitch hold 90"]}]}},
    "models": {"doll": {"animation": "moves", "parts": {"arm": {"pivot": [0, 1, 0]}}}}})";

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override
    {
        Start();
        library.AddFile(Data::Parse(Content, "doll.json"));
        animator = library.Find("doll")->Instantiate(nullptr).Get<Animator>();
    }

    /// Where the hand is, which hangs at the origin at rest.
    Vec3 Hand() const
    {
        Mat4 pose[2];
        animator->Pose(pose);
        return pose[1][3];
    }

    ModelLibrary library;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, FadesIntoTheStateThatTheParametersCallForAndPlaysItAtTheirPace)
{
    Step(1);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);

    animator->SetFloat("Speed", 4);
    // Half of run's 0.5 second fade has passed, so the hand is midway between idle's (1, 0, 0) and
    // run's (0, 1, 0).
    Step(0.25);
    EXPECT_EQ(Hand(), Vec3(0.5f, 0.5f, 0));
    Step(0.75);
    animator->SetFloat("Speed", 100);
    Step(1);
    // The pace is Speed / 2, kept within 0.5 and 3: one second at Speed 4 plays 2 cycles, and one
    // at Speed 100 only 3.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2 + 3);

    animator->SetBool("Carrying", true);
    Step(1);
    EXPECT_LT(Distance(Hand(), {0, 2, -1}), 1e-5f);
}

TEST_F(AnimatorTest, AStateAskedForByNameHoldsUntilTheParametersCallForAnother)
{
    animator->CrossFade("stunned", 0.05f);
    Step(1);
    animator->SetFloat("Speed", 4);
    animator->SetBool("Asleep", true);
    Step(1);
    // Asleep makes run's condition false, and idle, which has no condition, does not displace a
    // state asked for by name.
    EXPECT_EQ(animator->CurrentState(), "stunned");

    animator->SetBool("Asleep", false);
    EXPECT_EQ(animator->CurrentState(), "run");
    animator->CrossFade("dance", 0);
    EXPECT_TRUE(log.Contains("no animation state 'dance'"));
}

} // namespace
