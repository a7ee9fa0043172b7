/*
 * Puts a creature's pickup into the world and ties it to its saved record through a tracker that
 * is added to the same object.
 */
#include "mubbles/lucky_blocks/pending_pickup.hpp"

#include "engine/core/instantiate.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/lucky_blocks/lucky_block_pickup_tracker.hpp"
#include "services/effects/pop_up.hpp"

#include <fmt/core.h>

MubblePickup* SpawnPendingPickup(const MubbleData& kind, Vec3 position, std::string pendingId)
{
    Object& object = Instantiate(*kind.PickupTemplate(), position, Quat());
    PopUp().Open(object, 0.3f);

    // Without this component there is no tracker either; the object stays in the world, and null
    // is returned.
    auto* pickup = object.Get<MubblePickup>();
    if (pickup)
        object.Add<LuckyBlockPickupTracker>().Initialize(std::move(pendingId));
    return pickup;
}

std::string PositionText(Vec3 position)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}
