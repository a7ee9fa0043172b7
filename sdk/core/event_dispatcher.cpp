/*
 * Puts one EngineCallbackProxy into the scene and uses it both to run routines and to supply
 * events. The accessors return references into that component, so subscribers attach directly to
 * its events.
 */
#include "sdk/core/event_dispatcher.hpp"

#include "engine/core/object.hpp"
#include "sdk/core/engine_callback_proxy.hpp"

namespace {

// The action is taken by value so that the coroutine's frame keeps it during the wait. A reference
// could dangle before it is called.
Routine CallAfter(std::function<void()> action, float delaySeconds)
{
    co_await RealSeconds(delaySeconds);
    action();
}

} // namespace

EventDispatcher::EventDispatcher() : proxy(Object::Create("EngineCallbackProxy").Add<EngineCallbackProxy>())
{
    proxy->Owner().MakePersistent();
}

RoutineHandle EventDispatcher::StartSequence(Routine sequence)
{
    return proxy->StartRoutine(std::move(sequence));
}

RoutineHandle EventDispatcher::StartWithDelay(std::function<void()> action, float delaySeconds)
{
    return StartSequence(CallAfter(std::move(action), delaySeconds));
}

Event<>& EventDispatcher::Started()
{
    return proxy->StartedEvent;
}

Event<>& EventDispatcher::DrawPass()
{
    return proxy->DrawPassEvent;
}

Event<>& EventDispatcher::LateFrame()
{
    return proxy->LateFrameEvent;
}

Event<bool>& EventDispatcher::FocusChanged()
{
    return proxy->FocusChangedEvent;
}

Event<bool>& EventDispatcher::PauseChanged()
{
    return proxy->PauseChangedEvent;
}

Event<>& EventDispatcher::Destroyed()
{
    return proxy->DestroyedEvent;
}
