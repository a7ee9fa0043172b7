#include "engine/ui/text.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/waves/floodra_wave.hpp"
#include "services/text/number_formatter.hpp"
#include "tests/support/mubble_journey.hpp"

namespace {

class WaveJourney : public MubbleJourney {
protected:
    /// The x nearest the Mubble lane at which no wave reaches the player.
    static constexpr float HeistLaneEdge = 12.9f;

    static Vec3 PlayerPosition() { return GameDriver::Player().Position(); }

    /// Until the next wave has gone by, or has hit. True for a hit.
    bool FaceTheNextWave()
    {
        const Vec3 place = PlayerPosition();
        const auto wasMoved = [place] { return FlatDistance(PlayerPosition(), place) > 1; };
        const auto isHere = [place](const FloodraWave* wave) {
            return std::abs(wave->Owner().Position().z - place.z) < 2.5f;
        };
        const auto anyIsHere = [isHere] { return std::ranges::any_of(Scene::FindAll<FloodraWave>(), isHere); };
        EXPECT_TRUE(game->WaitUntil(anyIsHere, 90));
        game->WaitUntil([&] { return wasMoved() || !anyIsHere(); }, 10);
        return wasMoved();
    }
};

TEST_P(WaveJourney, AHitTakesTheMubbleAndAnAdBringsItBack)
{
    // The player runs up the heist lane, where no wave comes, and waits beside the Rare zone for a gap.
    const Vec3 start = PlayerPosition();
    const Vec3 zone = GameDriver::Named("RareSpawnZone").Position();
    game->Walk({0, 0, -3.4f});
    game->Walk({HeistLaneEdge, 0, -2});
    game->Walk({HeistLaneEdge, 0, zone.z});
    WaitForGapInWaves(*game, zone.z, 8);
    auto rares = Scene::FindAll<MubblePickup>();
    std::erase_if(rares, [&](const MubblePickup* each) { return Distance(each->Owner().Position(), zone) > 12; });
    game->Walk(std::ranges::max(rares, {}, &MubblePickup::RemainingTime)->Owner().Position(), 1);
    ConfirmPrompt(*game);
    const MubbleData* kind = Carrier().CurrentMubble();
    ASSERT_TRUE(kind);

    ASSERT_TRUE(FaceTheNextWave());
    game->Wait(0.5);
    EXPECT_LT(FlatDistance(PlayerPosition(), start), 0.1f);
    EXPECT_FALSE(Carrier().IsCarrying());
    EXPECT_EQ(GameDriver::Named("RecoveryWindow").FindDescendant("Income")->Get<Text>()->text,
              NumberFormatter::MoneyPerSecond(kind->income));

    game->Click("RestoreButton");
    game->Wait(5);
    EXPECT_EQ(Carrier().CurrentMubble(), kind);
    EXPECT_FALSE(Scene::FindByName("RecoveryWindow"));
}

TEST_P(WaveJourney, IslandsAndTheHeistLaneAreSafeAndTheWaterBesideThemIsNot)
{
    const Vec3 left = GameDriver::Named("Shelters").Children()[2]->Position();
    const Vec3 right = GameDriver::Named("Shelters").Children()[1]->Position();

    // Even the rim that is nearest to the breaker, walked onto from the water.
    for (const auto& [island, inward] : {std::pair(left, WorldRight), std::pair(right, -WorldRight)}) {
        WaitForGapInWaves(*game, island.z, 1);
        game->Teleport(island + inward * 3.5f);
        game->Walk(island + inward * 2.1f, 0.1f);
        EXPECT_FALSE(FaceTheNextWave());
        game->Walk(island);
        EXPECT_GT(PlayerPosition().y, 0.5f);
    }

    game->Teleport({HeistLaneEdge, 0, left.z + 6});
    EXPECT_FALSE(FaceTheNextWave());
    for (const float x : {14.0f, 34.4f}) {
        WaitForGapInWaves(*game, left.z, 1);
        game->Teleport({x, 0, left.z + 4});
        EXPECT_TRUE(FaceTheNextWave()) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(, WaveJourney, BothControls(), ControlsName);

} // namespace
