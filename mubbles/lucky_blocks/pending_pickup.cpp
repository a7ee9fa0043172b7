#include "mubbles/lucky_blocks/pending_pickup.hpp"

#include "engine/core/instantiate.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/lucky_blocks/lucky_block_pickup_tracker.hpp"
#include "services/effects/pop_up.hpp"

#include <fmt/core.h>

bool SpawnPendingPickup(const MubbleData& kind, Vec3 position, std::string pendingId)
{
    Object& object = Instantiate(*kind.PickupTemplate(), position, Quat());
    PopUp().Open(object, 0.3f);

    auto* pickup = object.Get<MubblePickup>();
    if (!pickup)
        return false;
    pickup->DisableDespawn();
    auto& tracker = object.Add<LuckyBlockPickupTracker>();
    tracker.Initialize(std::move(pendingId));
    pickup->onPickedUp.Subscribe(tracker, &LuckyBlockPickupTracker::MarkAsPickedUp);
    return true;
}

std::string PositionText(Vec3 position)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}
