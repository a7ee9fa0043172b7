/*
 * Passes a component's requests to the scheduler and the routine runner, and delivers trigger
 * contact to an object's components. The component itself keeps just flags, which spare needless
 * calls.
 */
#include "engine/core/component.hpp"

#include "engine/core/guard.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine_runner.hpp"
#include "engine/core/scheduler.hpp"

int NextComponentTypeId()
{
    // The counter lasts for the whole process and not for one run, so a class keeps its id across
    // runs.
    static int next = 0;
    return next++;
}

void Component::SetEnabled(bool value)
{
    // The new value is stored before Settle runs. A component that has not woken just keeps the
    // flag.
    if (std::exchange(enabled, value) != value && state.woken)
        Scheduler::Get().Settle(*this);
}

void Component::DestroyComponent()
{
    Scheduler::Get().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!Owner().IsActive() || state.finished) {
        Log::Error("A routine cannot start on the inactive object {}", Owner().Path());
        return {};
    }
    // Set before the start because the first step runs at once and may itself call
    // StopAllRoutines.
    state.hasRoutines = true;
    return RoutineRunner::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(state.hasRoutines, false))
        RoutineRunner::Get().StopAllOf(*this);
}

void Component::WatchMoves()
{
    Owner().movesWatched = true;
}

void Component::Tick()
{
    // Reached when a class does not override the callback, or when an override calls the base by
    // mistake.
    Scheduler::Get().Excuse(*this, TickPass);
}

void Component::LateTick()
{
    Scheduler::Get().Excuse(*this, LateTickPass);
}

void Component::DrawImmediate()
{
    Scheduler::Get().Excuse(*this, ImmediatePass);
}

void Component::DrawGizmos()
{
    Scheduler::Get().Excuse(*this, GizmoPass);
}

void TriggerContact::Enter(Object& receiver, Collider& other)
{
    Send(receiver, &Component::OnTriggerEnter, other);
}

void TriggerContact::Stay(Object& receiver, Collider& other)
{
    Send(receiver, &Component::OnTriggerStay, other);
}

void TriggerContact::Exit(Object& receiver, Collider& other)
{
    Send(receiver, &Component::OnTriggerExit, other);
}

void TriggerContact::Send(Object& receiver, void (Component::*callback)(Collider&), Collider& other)
{
    // By index: a callback may add components.
    for (std::size_t i = 0; i < receiver.Components().size() && receiver.IsActive(); ++i) {
        // Looked up afresh in each round, since the list may have been reallocated. The loop ends
        // early when a callback deactivates the receiver.
        Component& component = *receiver.Components()[i];
        if (component.HasWoken())
            Guarded([&] { (component.*callback)(other); }, &receiver);
    }
}
