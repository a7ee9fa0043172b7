#include "engine/core/routine_runner.hpp"

#include "engine/core/guard.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/time.hpp"

#include <algorithm>

namespace {

/// Seconds. Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double Tolerance = 1e-6;

/// Not per run, so that a handle from an earlier run names nothing.
std::uint64_t lastId = 0;

} // namespace

RunningRoutine::RunningRoutine(std::uint64_t id, Component& owner, Routine root)
    : id(id), owner(&owner), root(std::move(root))
{}

void RunningRoutine::Suspend(std::coroutine_handle<> frame, Wait kind, double until)
{
    waiter = frame;
    wait = kind;
    deadline = until - Tolerance;
    waitingSinceFrame = Time::Frame();
}

bool RunningRoutine::IsDue() const
{
    if (ended || waitingSinceFrame == Time::Frame())
        return false;
    if (wait == Wait::Condition)
        return condition();
    return (wait == Wait::GameTime ? Time::Now() : Time::RealNow()) >= deadline;
}

RoutineRunner& RoutineRunner::Get()
{
    return PerRun<RoutineRunner>();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine)
{
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(++lastId, owner, std::move(routine)));
    running.root.frame.promise().running = &running;
    running.waiter = running.root.frame;
    RoutineHandle handle;
    handle.id = running.id;
    Guarded([&] { Resume(running); }, &owner.Owner());
    return handle;
}

void RoutineRunner::Resume(RunningRoutine& routine)
{
    routine.waiter.resume();
    if (routine.root.frame.done()) {
        routine.ended = true;
        routine.root.await_resume();
    }
}

void RoutineRunner::StopAllOf(const Component& owner)
{
    for (const auto& routine : routines)
        routine->ended |= routine->owner == &owner;
}

RunningRoutine* RoutineRunner::Find(std::uint64_t id) const
{
    const auto found = std::ranges::lower_bound(routines, id, {}, &RunningRoutine::id);
    return found != routines.end() && (*found)->id == id && !(*found)->ended ? found->get() : nullptr;
}

void RoutineRunner::ResumeDue()
{
    // By index: a routine may start others.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        try {
            if (routine.IsDue())
                Resume(routine);
        } catch (...) {
            routine.ended = true;
            ReportCaughtException(&routine.owner->Owner());
        }
    }
}

void RoutineRunner::DropEnded()
{
    // The frames die after the list is whole again, since the destructors of their locals may ask about routines.
    std::vector<std::unique_ptr<RunningRoutine>> dropped;
    for (auto& routine : routines) {
        if (routine->ended)
            dropped.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}
