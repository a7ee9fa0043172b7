/*
 * Tests the parts that join the SDK's modules: the container that finds objects by type, the bus
 * that carries events, and the dispatcher that relays frames and runs delayed calls. The first two
 * need no engine, while the dispatcher runs on EngineTest so that frames, scenes and the time
 * scale are real. Listeners append letters to a string, so one comparison checks both the order
 * and the number of calls.
 */
#include "engine/core/time.hpp"
#include "sdk/core/dependency_container.hpp"
#include "sdk/core/event_dispatcher.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/time/engine_time.hpp"
#include "tests/support/engine_test.hpp"

#include <gmock/gmock.h>

namespace {

// Runs an action for each event of one type and ignores the event's value. It does not subscribe
// itself; the test decides when and how often.
template <typename E>
struct Listener final : ISubscriber<E> {
    explicit Listener(std::function<void()> action) : react(std::move(action)) {}
    void OnEvent(const E&) override { react(); }

    std::function<void()> react;
};

TEST(DependencyContainer, FindsTheLatestObjectOnlyUnderTheTypeItWasRegisteredAs)
{
    DependencyContainer container;
    EngineDateTime first;
    EngineDateTime second;
    container.Register<IDateTimeState>(&first);
    // The second registration replaces the first. A null pointer also counts as registered and is
    // returned, so only a type without a registration throws.
    container.Register<IDateTimeState>(&second);
    container.Register<ITime>(nullptr);

    EXPECT_EQ(container.Resolve<IDateTimeState>(), &second);
    EXPECT_EQ(container.Resolve<ITime>(), nullptr);
    // Both objects are of this type, but they were registered under their interface, and that is
    // the only key they are found by.
    EXPECT_THAT([&] { container.Resolve<EngineDateTime>(); },
                testing::ThrowsMessage<std::logic_error>("No registration for type EngineDateTime found."));
}

TEST(EventAggregator, DeliversInOrderAndFinishesANestedEventFirst)
{
    EventAggregator bus;
    std::string order;
    Listener<char> nested([&] { order += 'n'; });
    Listener<int> a([&] {
        order += 'a';
        bus.Publish('x');
    });
    Listener<int> b([&] { order += 'b'; });
    bus.Subscribe(nested);
    bus.Subscribe(b);
    bus.Subscribe(a);
    // The same listener may be subscribed twice and is then called twice: 1 gives b, a, n, b, with
    // the nested event finished before the second b.
    bus.Subscribe(b);

    bus.Publish(1);
    // One call removes one entry, the earlier one, so 2 gives a, n, b. The double has no
    // subscribers and is dropped without an error.
    bus.Unsubscribe(b);
    bus.Publish(2);
    bus.Publish(3.0);
    EXPECT_EQ(order, "banbanb");
}

TEST(EventAggregator, AListThatChangesDuringItsDeliveryFailsThePublisher)
{
    EventAggregator bus;
    int heard = 0;
    Listener<int> late([&] { ++heard; });
    Listener<int> inviter([&] { bus.Subscribe(late); });
    bus.Subscribe(inviter);

    // Subscribing during the delivery makes the publisher throw, and the new listener does not
    // hear that event. Its subscription stays all the same, as the next Publish shows.
    EXPECT_THROW(bus.Publish(1), std::logic_error);
    EXPECT_EQ(heard, 0);
    bus.Unsubscribe(inviter);
    bus.Publish(1);
    EXPECT_EQ(heard, 1);
}

using EventDispatcherTest = EngineTest;

TEST_F(EventDispatcherTest, RelaysFramesAndRunsDelaysOnRealTimeAcrossSceneLoads)
{
    EventDispatcher relay;
    Subscriptions subscriptions;
    std::string calls;
    relay.Started().Subscribe(subscriptions, [&] { calls += 's'; });
    relay.DrawPass().Subscribe(subscriptions, [&] { calls += 'd'; });
    relay.LateFrame().Subscribe(subscriptions, [&] { calls += 'l'; });
    Step();
    Step();
    // Started comes once, before the first late frame, and in each frame the late call precedes
    // the draw pass.
    EXPECT_EQ(std::exchange(calls, ""), "sldld");
    // The frame listeners are removed so that the runs below add nothing to the string.
    subscriptions.Clear();

    relay.StartWithDelay([&] { calls += "due"; }, 2);
    // The call due after 1 second is cancelled at once through the handle that StartWithDelay
    // returns, so it must not show up even though its time passes.
    relay.StopSequence(relay.StartWithDelay([&] { calls += "stopped"; }, 1));
    LoadScene([] {});
    // With the time scale at 0 only real time can bring the 2-second call due: nothing has run
    // after 1.9 seconds, and it has after 2.1.
    Time::SetScale(0);
    Run(1.9);
    EXPECT_EQ(calls, "");
    Run(0.2);
    EXPECT_EQ(calls, "due");
}

} // namespace
