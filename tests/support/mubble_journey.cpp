/*
 * Walks the player through the shared legs of a Mubble run: to the lane's entrance, then out to a
 * pickup and back.
 */
#include "tests/support/mubble_journey.hpp"

#include "mubbles/catalog/mubble_pickup.hpp"

namespace {

/// The nearest that will not vanish meanwhile.
Vec3 NearestPickupTo(Vec3 point)
{
    std::vector<Vec3> places;
    for (const MubblePickup* pickup : Scene::FindAll<MubblePickup>()) {
        if (pickup->RemainingTime() > 10)
            places.push_back(pickup->Owner().Position());
    }
    return std::ranges::min(places, {}, [point](Vec3 place) { return Distance(place, point); });
}

} // namespace

void MubbleJourney::WalkToLaneEntrance()
{
    game->Walk({0, 0, -3.4f});
    game->Walk(LaneEntrance);
}

void MubbleJourney::FetchMubble()
{
    WaitForGapInWaves(*game, 0, 10);
    game->Walk(NearestPickupTo(LaneEntrance), 1);
    ConfirmPrompt(*game);
    game->Walk(LaneEntrance);
    // Checked only after the walk back, so a Mubble lost on the way fails the journey too.
    if (!Carrier().IsTransitCarrying())
        throw PlayError("came back with empty hands");
}
