#include "tests/support/mubble_journey.hpp"

#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/waves/floodra_wave.hpp"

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

void MubbleJourney::HoldPrompt(const std::string& prompt, Key key)
{
    constexpr double HoldSeconds = 1.6;
    game->Wait(0.6);
    if (game->IsTouch()) {
        game->Click(prompt + "/Interaction", HoldSeconds);
    } else {
        game->SetKey(key, true);
        game->Wait(HoldSeconds);
        game->SetKey(key, false);
    }
    game->Wait(0.5);
}

void MubbleJourney::WalkToLaneEntrance()
{
    game->Walk({0, 0, -3.4f});
    game->Walk(LaneEntrance);
}

void MubbleJourney::WaitForGapInWaves(float z, float seconds)
{
    constexpr float Margin = 10;
    const auto isClear = [=] {
        return std::ranges::none_of(Scene::FindAll<FloodraWave>(), [=](const FloodraWave* wave) {
            const float ahead = wave->Owner().Position().z - z;
            return ahead > -Margin && ahead < Margin + seconds * wave->MoveSpeed();
        });
    };
    if (!game->WaitUntil(isClear, 200))
        throw PlayError("the waves leave no gap");
}

void MubbleJourney::FetchMubble()
{
    WaitForGapInWaves(0, 10);
    game->Walk(NearestPickupTo(LaneEntrance), 1);
    HoldPrompt();
    game->Walk(LaneEntrance);
    if (!Carrier().IsTransitCarrying())
        throw PlayError("came back with empty hands");
}
