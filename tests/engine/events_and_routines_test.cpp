/*
 * Exercises events whose handlers and owners come and go during a raise, and coroutine routines
 * that wait on game time, real time, frames or each other. The routines append a letter at each
 * stage to a shared string, so that its content shows how far they came and in what order.
 */
#include "engine/core/time.hpp"
#include "tests/support/engine_test.hpp"

namespace {

TEST(Events, HandlersMayJoinAndLeaveWhileItIsRaised)
{
    Event<int> event;
    Subscriptions first;
    Subscriptions second;
    Subscriptions late;
    std::string heard;
    event.Subscribe(first, [&](int value) {
        heard += 'a' + std::to_string(value);
        // The handler goes on using its captures after removing itself, so the event must keep it
        // alive until it returns.
        first.Clear();
        event.Unsubscribe(second);
        for (int i = 0; i < 3; ++i)
            event.Subscribe(late, [&] { heard += 'c'; });
    });
    event.Subscribe(second, [&] { heard += 'b'; });
    event.Raise(1);
    event.Raise(2);
    // Raise(1) reaches neither the handler removed ahead of its turn nor those added meanwhile;
    // the three new ones first hear Raise(2).
    EXPECT_EQ(heard, "a1ccc");
}

TEST(Events, EitherSideMayDieFirst)
{
    auto event = std::make_unique<Event<>>();
    Subscriptions owner;
    int calls = 0;
    {
        Subscriptions shortLived;
        event->Subscribe(shortLived, [&] { ++calls; });
    }
    // The event dies in the middle of its own raise: the next handler must not run, and owner
    // later lets go of an event that is gone.
    event->Subscribe(owner, [&] { event.reset(); });
    event->Subscribe(owner, [&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 0);
}

class Routines : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        owner = Object::Create("owner").Add<Component>();
    }

    Routine Inner(bool fails)
    {
        co_await Seconds(0.5f);
        if (fails)
            throw std::runtime_error("inner failed");
        steps += 'i';
    }

    Routine Outer(bool fails = false)
    {
        steps += 'a';
        co_await Inner(fails);
        steps += 'b';
        co_await RealSeconds(1);
        steps += 'c';
    }

    Routine Count()
    {
        for (;;) {
            steps += '.';
            // Stops itself while running; the wait that follows is then never resumed, which
            // leaves three dots.
            if (steps.size() == 3)
                handle.Stop();
            co_await NextFrame();
        }
    }

    Ref<Component> owner;
    RoutineHandle handle;
    std::string steps;
};

TEST_F(Routines, WaitOnTheirOwnClocksAndOnEachOther)
{
    handle = owner->StartRoutine(Outer());
    owner->SetEnabled(false);
    Time::SetScale(0);
    // Two real seconds at scale 0 do not advance Inner's wait, and the disabled component does not
    // stop it either.
    Run(2);
    Time::SetScale(1);
    Run(0.5 - FrameSeconds);
    EXPECT_EQ(steps, "a");
    Step();
    EXPECT_EQ(steps, "aib");
    Time::SetScale(0);
    // RealSeconds runs on at scale 0, where a game clock would stand still.
    Run(1);
    EXPECT_EQ(steps, "aibc");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWithDeactivationDestructionOrTheirOwnStop)
{
    handle = owner->StartRoutine(Count());
    Run(1);
    EXPECT_EQ(std::exchange(steps, ""), "...");

    owner->StartRoutine(Outer());
    owner->Owner().SetActive(false);
    owner->Owner().SetActive(true);
    Run(1);
    owner->StartRoutine(Outer());
    owner->DestroyComponent();
    Run(1);
    // Each Outer writes its 'a' on starting, before any frame. Neither reaches 'i', as activating
    // the object again does not revive a routine.
    EXPECT_EQ(steps, "aa");
}

TEST_F(Routines, AFailureInsideEndsTheWholeAndIsLogged)
{
    expectsExceptions = true;
    owner->StartRoutine(Outer(true));
    Run(2);
    // The exception passes from Inner through the co_await in Outer, so 'b' is never written.
    EXPECT_EQ(steps, "a");
    EXPECT_EQ(log.Count("inner failed"), 1);
}

TEST_F(Routines, AHitchCanBeCappedInGameTimeOnly)
{
    // The frame took 5 real seconds, of which at most 0.25 count as game time.
    engine->Update(5, 0.25);
    EXPECT_EQ(Time::Now(), 0.25);
    EXPECT_EQ(Time::RealNow(), 5);
}

} // namespace
