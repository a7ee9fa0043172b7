#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

/// Carries actions from any thread to the main one. No action runs under the lock, and an idle frame costs one read.
class MainThreadBridge {
public:
    using Action = std::function<void()>;

    /// From any thread. An empty action is ignored.
    void Post(Action action);
    /// Runs what has been posted, in order; one that throws is logged. What they post waits for the next call.
    void RunPosted();
    void Clear();

private:
    std::mutex mutex;
    std::vector<Action> mainThreadActions;
    std::vector<Action> mainThreadActionsBuffer;
    /// Written under the lock, read without it.
    std::atomic<bool> mainThreadActionsEmpty = true;
};
