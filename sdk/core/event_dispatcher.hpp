#pragma once

#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"

class EngineCallbackProxy;

/// Gives the SDK's plain objects what only components have: the engine's callbacks and timed sequences.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    virtual RoutineHandle StartSequence(Routine sequence) = 0;
    /// The delay is real time, so a pause does not hold it up.
    virtual RoutineHandle StartWithDelay(std::function<void()> action, float delaySeconds) = 0;
    virtual void StopSequence(RoutineHandle sequence) = 0;

    virtual Event<>& Started() = 0;
    virtual Event<>& DrawPass() = 0;
    virtual Event<>& LateFrame() = 0;
    virtual Event<bool>& FocusChanged() = 0;
    virtual Event<bool>& PauseChanged() = 0;
    virtual Event<>& Destroyed() = 0;
};

/// Relays from a persistent scene object of its own, which lives until the application quits.
class EventDispatcher final : public IEventDispatcher {
public:
    EventDispatcher();

    RoutineHandle StartSequence(Routine sequence) override;
    RoutineHandle StartWithDelay(std::function<void()> action, float delaySeconds) override;
    void StopSequence(RoutineHandle sequence) override { sequence.Stop(); }

    Event<>& Started() override;
    Event<>& DrawPass() override;
    Event<>& LateFrame() override;
    Event<bool>& FocusChanged() override;
    Event<bool>& PauseChanged() override;
    Event<>& Destroyed() override;

private:
    Ref<EngineCallbackProxy> proxy;
};
