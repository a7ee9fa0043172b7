/*
 * Dropping the saved record hangs on the pickup's end: it happens only if the pickup was marked as
 * taken before it is destroyed.
 */
#include "mubbles/lucky_blocks/lucky_block_pickup_tracker.hpp"

#include "engine/core/log.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"

void LuckyBlockPickupTracker::OnDestroyed()
{
    LuckyBlockManager* store = LuckyBlockManager::Instance();
    if (!wasPickedUp || !store || pendingId.empty())
        return;
    store->RemovePendingMubbleById(pendingId);
    Log::Info("[LuckyBlockPickupTracker] Маббл (ID: {}) подобран, удалён из сохранения", pendingId);
}
