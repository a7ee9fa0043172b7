/*
 * Queues actions under a lock and runs them on the main thread from a second list, swapped in so
 * that posting can go on meanwhile.
 */
#include "services/ads/main_thread_bridge.hpp"

#include "engine/core/guard.hpp"

void MainThreadBridge::Post(Action action)
{
    if (!action)
        return;
    const std::lock_guard lock(mutex);
    mainThreadActions.push_back(std::move(action));
    mainThreadActionsEmpty.store(false, std::memory_order_release);
}

void MainThreadBridge::RunPosted()
{
    // A post that this read just misses is not lost; the flag stays false until the next call.
    if (mainThreadActionsEmpty.load(std::memory_order_acquire))
        return;
    {
        const std::lock_guard lock(mutex);
        mainThreadActionsBuffer.swap(mainThreadActions);
        mainThreadActionsEmpty.store(true, std::memory_order_release);
    }
    for (const Action& action : mainThreadActionsBuffer)
        Guarded(action);
    mainThreadActionsBuffer.clear();
}

void MainThreadBridge::Clear()
{
    const std::lock_guard lock(mutex);
    mainThreadActions.clear();
    mainThreadActionsBuffer.clear();
    mainThreadActionsEmpty.store(true, std::memory_order_release);
}
