/*
 * Checks tweens through their effect on one object: its height, its scale, and a string to which
 * callbacks add marks. Most tests use a linear rise from 0 to 10 in one second, so the expected
 * height is ten times the seconds played. Time moves when a test calls Step or Run, and a single
 * Step may cover several passes or sequence steps. The rest covers easing values, lifetimes,
 * awaiting, and the effects that move along less simple ways.
 */
#include "engine/core/instantiate.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/support/engine_test.hpp"

namespace {

struct Animated : Component {
    Tween tween;
};

// The tween is taken by value, so the coroutine holds its own handle while suspended. The flag is
// a bare pointer and must outlive the routine.
Routine NoteWhenOver(Tween tween, bool* over)
{
    co_await tween;
    *over = true;
}

class TweenTest : public EngineTest {
protected:
    void SetUp() override
    {
        Start();
        object = Object::Create("Target");
    }

    /// From 0 to 10 in a second, evenly.
    Tween Rise() { return Tweens::MoveLocalY(*object, 10, 1).Eased(Ease::Linear); }
    float Height() const { return object->LocalPosition().y; }
    // Plays the whole time as one Step, so a large value tests a long frame.
    float HeightAfter(double seconds)
    {
        Step(seconds);
        return Height();
    }
    Tween::Callback Note(char mark)
    {
        // Marks are appended in call order, so one comparison of notes checks order and number of
        // calls together. The callback holds this, so it must not outlive the fixture.
        return [this, mark] { notes += mark; };
    }

    Ref<Object> object;
    std::string notes;
};

TEST(EaseTest, FollowsTheStandardEquations)
{
    // For example, OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375. The Back curves overshoot,
    // which is why InBack is negative here.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},      {Ease::OutSine, 0.38268f}, {Ease::InOutSine, 0.14645f}, {Ease::OutQuad, 0.4375f},
        {Ease::OutCubic, 0.57813f}, {Ease::InBack, -0.06414f}, {Ease::OutBack, 0.81741f},
    };
    for (const auto& [ease, expected] : atAQuarter)
        EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-4) << static_cast<int>(ease);

    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    // Both keys have slope 2, which equals (4 - 0) / (3 - 1), so the curve between them is a line.
    // Outside the keys the nearest end value holds.
    const Curve straight{{{1, 0, 2}, {3, 4, 2}}};
    EXPECT_FLOAT_EQ(straight.Evaluate(1.5f), 1);
    EXPECT_EQ(straight.Evaluate(0), 0);
    EXPECT_EQ(straight.Evaluate(9), 4);
}

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnTime)
{
    const Tween tween = Tweens::Scale(*object, 0.1f, 0.3f).OnDone(*object, Note('d'));
    Run(0.15);
    // Halfway, the default easing has covered 0.75 of the way from 1 to 0.1: 1 - 0.9 * 0.75 =
    // 0.325.
    EXPECT_NEAR(object->LocalScale().x, 0.325f, 1e-4);
    Run(0.15);
    EXPECT_EQ(object->LocalScale(), Vec3(0.1f));
    EXPECT_FALSE(tween.IsAlive());
    Step();
    EXPECT_EQ(notes, "d");
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelay)
{
    Rise().Delayed(1).Relative().OnStart(*object, Note('s'));
    Step(0.5);
    EXPECT_EQ(notes, "");
    // Moved during the delay, so the tween must read 4 as its start. The next Step ends 1.5
    // seconds in, half a second past the delay: 4 + 5 = 9.
    object->SetLocalPosition({0, 4, 0});
    EXPECT_FLOAT_EQ(HeightAfter(1), 9);
    EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, LoopsInEachWayAcrossLongFrames)
{
    // After 3.25 seconds the fourth pass is a quarter done. Restart gives 2.5, Yoyo runs that pass
    // backwards from 10 to 7.5, and Incremental adds three finished passes: 30 + 2.5.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 32.5f, 40}};
    for (const auto& [type, inFourthPass, atEnd] : cases) {
        notes.clear();
        object->SetLocalPosition({});
        Rise().Looped(4, type).OnPassDone(*object, Note('p')).OnDone(*object, Note('d'));
        EXPECT_FLOAT_EQ(HeightAfter(3.25), inFourthPass);
        EXPECT_FLOAT_EQ(HeightAfter(9), atEnd);
        EXPECT_EQ(notes, "ppppd");
    }

    // Passes without length use up no time, so looping them forever must not trap the Step; the
    // tween ends instead.
    const Tween instant = Tweens::Scale(*object, 2, 0).Looped(Tween::Forever);
    Step();
    EXPECT_FALSE(instant.IsAlive());
}

TEST_F(TweenTest, PausesRestartsCompletesAndIsKilled)
{
    Tween tween = Rise().Delayed(0.5f).OnDone(*object, Note('d'));
    EXPECT_FLOAT_EQ(HeightAfter(1), 5);
    tween.Pause();
    EXPECT_FLOAT_EQ(HeightAfter(5), 5);
    tween.Resume();
    EXPECT_FLOAT_EQ(HeightAfter(0.25), 7.5f);
    // Restart brings the delay back too: 0.25 seconds later the height is 0, and 0.5 after that
    // the rise is a quarter done.
    tween.Restart();
    EXPECT_EQ(HeightAfter(0.25), 0);
    EXPECT_FLOAT_EQ(HeightAfter(0.5), 2.5f);
    tween.Kill();
    // A killed tween is not revived, so the height stays where Kill left it.
    tween.Restart();
    EXPECT_FLOAT_EQ(HeightAfter(5), 2.5f);
    EXPECT_EQ(notes, "");

    // An endless tween has no last pass, yet Complete goes to the end value and reports done once.
    Rise().Looped(Tween::Forever).OnDone(*object, Note('d')).Complete();
    EXPECT_EQ(Height(), 10);
    EXPECT_EQ(notes, "d");
}

TEST_F(TweenTest, OnlyRealTimeTweensRunInAPause)
{
    Time::SetScale(0);
    Rise();
    // The setting is on the sequence and has to reach the step inside it.
    Tweens::Sequence(*object).Then(Tweens::Scale(*object, 3, 1)).InRealTime();
    EXPECT_EQ(HeightAfter(1), 0);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, SequenceStepsFollowJoinAndStartFromWhereTheLastEnded)
{
    // The rise fills 0 to 1 and the scaling 0 to 2, so 'c' comes at 2, the wait lasts until 3 and
    // the second move runs from 10 to 20 until 4. At 3.5 the height is therefore 15. The 'a' is
    // placed at 0.5 regardless of the steps before it.
    Tweens::Sequence(*object)
        .Then(Rise())
        .With(Tweens::Scale(*object, 3, 2).Eased(Ease::Linear))
        .ThenCall(*object, Note('c'))
        .ThenWait(1)
        .Then(Tweens::MoveLocalY(*object, 20, 1).Eased(Ease::Linear))
        .At(0.5f, Tweens::After(*object, 0, Note('a')))
        .OnDone(*object, Note('d'));
    EXPECT_FLOAT_EQ(HeightAfter(0.5), 5);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.5f);
    EXPECT_EQ(notes, "a");
    EXPECT_FLOAT_EQ(HeightAfter(3), 15);
    EXPECT_FLOAT_EQ(HeightAfter(0.5), 20);
    EXPECT_EQ(notes, "acd");
}

TEST_F(TweenTest, ALoopedSequenceRepeatsAndStopsAtOnceWhenAStepKillsIt)
{
    const Tween loop = Tweens::Sequence(*object).ThenWait(1).Then(Rise()).Looped(Tween::Forever);
    // A pass takes 2 seconds, so 4.5 falls into the third pass's wait, with the height back at 0.
    // One second later the rise is half done.
    EXPECT_EQ(HeightAfter(4.5), 0);
    EXPECT_FLOAT_EQ(HeightAfter(1), 5);
    loop.Kill();

    const Tween cut = Tweens::Sequence(*object).OnDone(*object, Note('d'));
    // The lambda's copy of the handle refers to the same sequence. Killing it from its own first
    // step must keep the rise after it from starting, even within this long frame.
    cut.ThenCall(*object, [cut] { cut.Kill(); }).Then(Rise());
    EXPECT_FLOAT_EQ(HeightAfter(5), 5);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, DiesWithItsTargetAndDropsCallbacksWithTheirOwner)
{
    Object& other = Object::Create("Other");
    // The target and the callback's owner differ on purpose. Losing the target ends this tween
    // without a call, while the rise below loses just its callback and still reaches 10.
    const Tween orphan = Tweens::Scale(other, 0, 1).OnDone(*object, Note('o'));
    Rise().OnDone(other, Note('r'));
    other.Destroy();
    Step();
    EXPECT_FALSE(orphan.IsAlive());
    EXPECT_EQ(HeightAfter(1), 10);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, OneThatThrowsEndsAndTheOthersGoOn)
{
    expectsExceptions = true;
    // Throws an int, which a handler for std::exception would miss. The tween lasts 5 seconds, so
    // being dead after 0.5 comes from the throw.
    const Tween broken = Tweens::Value<float>(*object, {[] { return 0.0f; }, [](float) { throw 1; }}, 1, 5);
    Rise();
    EXPECT_FLOAT_EQ(HeightAfter(0.5), 5);
    EXPECT_FALSE(broken.IsAlive());
}

TEST_F(TweenTest, KillAllTellsAnObjectFromItsComponents)
{
    const Tween onComponent = Tweens::After(object->Add<Animated>(), 1, Note('c'));
    const Tween onObject = Rise();
    Tweens::KillAll(*object);
    EXPECT_TRUE(onComponent.IsAlive());
    EXPECT_FALSE(onObject.IsAlive());
}

TEST_F(TweenTest, IsAwaitedAndIsNotInheritedByACopy)
{
    auto& animated = object->Add<Animated>();
    animated.tween = Rise();
    // A copied handle would let the copy control the original's tween, so the copy's field must
    // come out dead.
    EXPECT_FALSE(Instantiate(animated).tween.IsAlive());

    bool over = false;
    animated.StartRoutine(NoteWhenOver(animated.tween, &over));
    Step(0.75);
    EXPECT_FALSE(over);
    Step(0.25);
    EXPECT_TRUE(over);
}

TEST_F(TweenTest, PunchesAndShakesStayWithinTheirStrengthAndReturn)
{
    // Samples the object's path in small steps until the tween ends, then insists on an exact
    // return to the origin. The tween must be finite, or the loop would not end.
    const auto cover = [this](const Tween& tween) {
        Bounds covered;
        while (tween.IsAlive()) {
            Step(0.002);
            covered.Encapsulate(object->LocalPosition());
        }
        EXPECT_EQ(object->LocalPosition(), Vec3());
        return covered;
    };
    const Bounds once = cover(Tweens::PunchPosition(*object, {0, 2, 0}, 0.3f, {1, 0.5f}));
    EXPECT_NEAR(once.max.y, 2, 0.01);
    EXPECT_EQ(once.min.y, 0);
    EXPECT_NEAR(cover(Tweens::PunchPosition(*object, {0, 2, 0}, 1, {10, 0.5f})).min.y, -0.9f, 0.01);

    const Bounds shaken = cover(Tweens::ShakePosition(*object, {1, 1, 0}, 1.5f, {15}));
    EXPECT_GT(Length(shaken.Size()), 1);
    // The box has no depth, so this also checks that an axis with zero strength stays still.
    EXPECT_TRUE(Bounds::Around({}, {2, 2, 0}).Contains(shaken.min));
    EXPECT_TRUE(Bounds::Around({}, {2, 2, 0}).Contains(shaken.max));
}

TEST_F(TweenTest, TurnsTheLongWayJumpsAndFollowsAPath)
{
    // Start and end are the same rotation, so blending by the shortest way would not move at all.
    // A quarter of the turn is 90 degrees and faces +X.
    Tweens::Turn(*object, {0, 360, 0}, 1).Eased(Ease::Linear);
    Tweens::Jump(*object, {8, 0, 0}, 3, 2, 1);
    Step(0.25);
    EXPECT_NEAR(object->Forward().x, 1, 1e-4);
    // Two hops share the second, so at 0.25 the first is at its top: x = 8 / 4 = 2, y = 3. At 0.5
    // it has landed.
    EXPECT_LT(Distance(object->Position(), {2, 3, 0}), 1e-4);
    EXPECT_NEAR(HeightAfter(0.25), 0, 1e-4);
    // Finishes both tweens before the path starts to move the same object.
    Step(1);

    const Vec3 arc[] = {{0, 0, 0}, {0, 2, 2}, {0, 0, 4}};
    Tweens::Path(*object, arc, 1).Eased(Ease::Linear);
    Step(0.5);
    EXPECT_LT(Distance(object->Position(), arc[1]), 1e-3);
    Step(0.5);
    EXPECT_EQ(object->Position(), arc[2]);
}

} // namespace
