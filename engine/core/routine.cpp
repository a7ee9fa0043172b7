/*
 * Links nested coroutines into one chain. Awaiting a Routine gives its frame the caller and the
 * shared RunningRoutine, then jumps into it; a wait at any depth registers its own frame there as
 * the one to resume. A finished frame jumps back to its caller, which rethrows a stored failure.
 */
#include "engine/core/routine.hpp"

#include "engine/core/routine_runner.hpp"
#include "engine/core/time.hpp"

using Wait = RunningRoutine::Wait;

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept
{
    const std::coroutine_handle<> caller = finished.promise().caller;
    // A root has no caller, so the no-op handle returns control to whoever called resume().
    return caller ? caller : std::noop_coroutine();
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept
{
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const
{
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

RoutineHandle::RoutineHandle(const RoutineHandle& other) : id(HandleTable::IsInstantiating() ? 0 : other.id) {}

bool RoutineHandle::IsRunning() const
{
    return RoutineRunner::Get().Find(id) != nullptr;
}

void RoutineHandle::Stop()
{
    // Only marks it, because the frame may be executing right now; DropEnded frees it later.
    if (RunningRoutine* routine = RoutineRunner::Get().Find(std::exchange(id, 0)))
        routine->ended = true;
}

void Seconds::await_suspend(Routine::Frame waiter) const
{
    waiter.promise().running->Suspend(waiter, Wait::GameTime, Time::Now() + seconds);
}

void RealSeconds::await_suspend(Routine::Frame waiter) const
{
    waiter.promise().running->Suspend(waiter, Wait::RealTime, Time::RealNow() + seconds);
}

void Until::await_suspend(Routine::Frame waiter) const
{
    waiter.promise().running->condition = condition;
    waiter.promise().running->Suspend(waiter, Wait::Condition, 0);
}
