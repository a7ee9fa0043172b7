#pragma once

#include "engine/core/component.hpp"

#include <memory>
#include <vector>

/// A started routine with all that it is awaiting.
struct RunningRoutine {
    enum class Wait { GameTime, RealTime, Condition };

    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine root;
    /// The innermost of the nested routines: the one to resume.
    std::coroutine_handle<> waiter;

    Wait wait = Wait::RealTime;
    double deadline = 0;
    std::function<bool()> condition;
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;

    RunningRoutine(std::uint64_t id, Component& owner, Routine root);
    void Suspend(std::coroutine_handle<> frame, Wait kind, double until);
    bool IsDue() const;
};

/// Resumes the routines, in the order they were started. Private to the engine.
class RoutineRunner {
public:
    static RoutineRunner& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    /// Null once it has ended.
    RunningRoutine* Find(std::uint64_t id) const;

    void ResumeDue();
    /// Frees the frames of the routines that have ended. None may be executing.
    void DropEnded();

private:
    static void Resume(RunningRoutine& routine);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};
