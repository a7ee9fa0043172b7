/*
 * Passes the dispatcher's focus and pause notices on to the event aggregator as pause values, each
 * under its own source.
 */
#include "sdk/pause/engine_pause_events.hpp"

#include "sdk/core/event_dispatcher.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/shared_events.hpp"

EnginePauseEvents::EnginePauseEvents(IEventAggregator& bus, IEventDispatcher& eventDispatcher) : SdkModule(bus)
{
    // Both lambdas capture this object, so their subscriptions are kept in its own member.
    eventDispatcher.FocusChanged().Subscribe(subscriptions, [this](bool focus) { FocusChanged(focus); });
    eventDispatcher.PauseChanged().Subscribe(subscriptions, [this](bool pause) { PauseChanged(pause); });
}

void EnginePauseEvents::FocusChanged(bool focus)
{
    // Focus is the opposite of a pause: losing it publishes true, regaining it publishes false.
    eventAggregator.Publish(PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, !focus));
}

void EnginePauseEvents::PauseChanged(bool pause)
{
    eventAggregator.Publish(PauseSharedEvent::CreatePauseValue(EventSource::ApplicationPause, pause));
}
