/*
 * Tests the waves that roll down a lane, from the manager that spawns them to the panel that
 * offers back a lost creature. A wave appears at z = 100, runs towards z = 0 and disappears there.
 * A player it meets is sent back to the start and loses a creature in transit, while one shown
 * from the hotbar is just put away. ChooseMubbleToRecover decides which loss is worth an offer,
 * and watching an ad brings the creature back.
 */
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "mubbles/waves/floodra_manager.hpp"
#include "mubbles/waves/floodra_wave.hpp"
#include "mubbles/waves/mubble_recovery_panel.hpp"
#include "mubbles/waves/recovery_rule.hpp"
#include "tests/support/mubble_test.hpp"

#include <gmock/gmock.h>

#include <set>

namespace {

constexpr float LaneX = 20;

/// A lane of 100 m beside the start, whose kinds of wave run at 10, 10, 20 and 30 m/s and come only when asked.
class Waves : public MubbleTest {
protected:
    void BuildScene() override
    {
        MubbleTest::BuildScene();
        waves = Object::Create("Waves").Add<FloodraManager>();
        waves->autoStart = waves->prespawnWaves = false;
        waves->spawnPoint = waves->Owner().CreateChild("Spawn", {LaneX, 3, 100});
        waves->destroyPoint = waves->Owner().CreateChild("Destroy");
        for (const float moveSpeed : {10.0f, 10.0f, 20.0f, 30.0f}) {
            Object& wave = Object::CreateTemplate(fmt::format("Wave{}", waves->waveTemplates.size()));
            wave.Add<FloodraWave>().moveSpeed = moveSpeed;
            wave.Add<BoxCollider>().isTrigger = true;
            waves->waveTemplates.emplace_back(wave);
        }

        offer = Object::Create("Offer").Add<MubbleRecoveryPanel>();
        offer->restoreButton = offer->Owner().Add<Button>();
    }

    // The player waits 5 m in front of the spawn point, so a wave at 10 m/s arrives in about half
    // a second, and being back at the start is the sign of the hit. A failed ASSERT ends this
    // helper, not the test that called it.
    void GetHit()
    {
        MovePlayerTo({LaneX, 0, 95});
        waves->SpawnWave();
        ASSERT_TRUE(RunUntil([&] { return FlatDistance(PlayerPosition(), {}) < 0.01f; }, 2));
    }

    static std::vector<FloodraWave*> Rolling() { return Scene::FindAll<FloodraWave>(); }

    Ref<FloodraManager> waves;
    Ref<MubbleRecoveryPanel> offer;
};

} // namespace

TEST_F(Waves, SpeedPointsUnlockTheThirdAndFourthKind)
{
    const auto kindsThatCome = [&] {
        for (int i = 0; i < 60; ++i)
            waves->SpawnWave();
        std::set<std::string> names;
        for (const FloodraWave* wave : Rolling())
            names.insert(wave->Owner().Name());
        return names.size();
    };
    waves->speedThresholdFor3rdWave = 21;
    EXPECT_EQ(kindsThatCome(), 2u);
    speed->AddSpeedPoints(1);
    EXPECT_EQ(kindsThatCome(), 3u);
    speed->AddSpeedPoints(19);
    EXPECT_EQ(kindsThatCome(), 4u);
    EXPECT_FLOAT_EQ(waves->GetAverageWaveSpeed(), 17.5f);

    waves->waveTemplates.resize(1);
    EXPECT_EQ(waves->GetAvailableWaveCount(), 1);
}

TEST_F(Waves, ComeInSeriesUntilStoppedAndEndAtTheLine)
{
    waves->waveTemplates.resize(1);
    waves->maxWavesInSeries = 3;
    waves->minWaveInterval = 1;
    waves->maxSeriesPause = 4;
    waves->StartFloodraSystem();
    // The second call must not start a second series, which would double the counts below.
    waves->StartFloodraSystem();

    // Three seconds of delay, then waves at 3, 4 and 5 s, and again from 9 s.
    Run(2.5);
    // The checks fall at 3.5, 4.5 and so on up to 9.5 s, halfway between spawns. By then the first
    // wave has run 6.5 s at 10 m/s, from 100 to 35.
    for (const std::size_t expected : {1, 2, 3, 3, 3, 3, 4}) {
        Run(1);
        EXPECT_EQ(Rolling().size(), expected);
    }
    EXPECT_LT(Distance(Rolling().front()->Owner().Position(), {LaneX, 0, 35}), 0.5f);

    waves->StopFloodraSystem();
    // The last wave came at 9 s and needs 10 s for the lane, so it is gone at 19 s, just before
    // this run ends at 19.5 s.
    Run(10);
    EXPECT_TRUE(Rolling().empty());
}

TEST_F(Waves, FillTheLaneAsIfTheyHadBeenComingAllAlong)
{
    waves->waveTemplates.resize(2);
    waves->minWaveInterval = waves->maxWaveInterval = 0.95f;
    waves->minSeriesPause = waves->maxSeriesPause = 3.95f;
    // Both kinds left run at 10 m/s, so it does not matter which is drawn. A gap of 10 m is one
    // second between waves, and the 41 m from 20 to 61 is the longer pause between two series.
    waves->PrespawnWavesOnPath();

    // The oldest wave would be on the line already.
    std::vector<float> places;
    for (const FloodraWave* wave : Rolling())
        places.push_back(wave->Owner().Position().z);
    EXPECT_THAT(places, testing::Pointwise(testing::FloatNear(0.01f), {10, 20, 61, 71, 81}));
}

TEST_F(Waves, OnlyPutAwayACreatureFromTheHotbar)
{
    inventory->SelectSlot(inventory->TryAdd(Kind("Donuzz"), 1));
    GetHit();
    EXPECT_FALSE(carrier->IsCarrying());
    EXPECT_FALSE(inventory->IsEmpty(0));
    EXPECT_FALSE(offer->OfferedMubble());
}

TEST_F(Waves, AnOfferIsMadeOnlyForWhatBeatsTheBase)
{
    const MubbleData common{.income = 5};
    const MubbleData richCommon{.income = 900};
    const MubbleData rare{.income = 50, .rarity = MubbleRarity::Rare};
    // Equal in value but at another address, so comparing pointers shows which of two equals was
    // chosen.
    const MubbleData sameRare = rare;
    const MubbleData richRare{.income = 51, .rarity = MubbleRarity::Rare};

    // Rarity counts before income: a Rare at 50 beats a Common at 900. A Common is offered when
    // the base has a gap, written as nullptr, and a mere tie with the base brings no offer.
    const struct {
        std::vector<const MubbleData*> lost, placed;
        const MubbleData* offered;
    } cases[] = {
        {{&richCommon}, {&common, &common}, nullptr},
        {{&richCommon}, {&common, nullptr, &common}, &richCommon},
        {{&richCommon}, {&common, &rare, &common}, nullptr},
        {{&rare}, {}, &rare},
        {{&rare}, {&richCommon}, &rare},
        {{&rare}, {&sameRare}, nullptr},
        {{&rare, &richRare}, {&sameRare}, &richRare},
        {{&common, &rare, &sameRare}, {}, &rare},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ChooseMubbleToRecover(each.lost, each.placed), each.offered) << "case " << &each - cases;
}

TEST_F(Waves, TheOfferStandsUntilTheCreatureIsInTheHands)
{
    ASSERT_TRUE(WaitForAd());
    carrier->PickUp(Kind("Donuzz"));
    GetHit();
    ASSERT_EQ(offer->OfferedMubble(), Kind("Donuzz"));
    EXPECT_FALSE(carrier->IsCarrying());

    offer->OnRestoreClicked();
    SkipAd();
    ASSERT_TRUE(WaitForAd());
    EXPECT_TRUE(offer->OfferedMubble());

    // The room is gone by the time the reward comes, and then no further ad is asked for.
    offer->OnRestoreClicked();
    FillInventory();
    carrier->PickUp(Kind("Tuffet"));
    WatchAd();
    ASSERT_TRUE(WaitForAd());
    EXPECT_TRUE(offer->OfferedMubble());
    EXPECT_FALSE(offer->restoreButton->interactable);
    // Called directly, past the disabled button, to show that the panel itself refuses: the loaded
    // ad gets no reward attached.
    offer->OnRestoreClicked();
    EXPECT_FALSE(ads->loaded.back()->reward);

    // The freed cell gives Tuffet a place to go when Donuzz returns to the hands, and the frame
    // after it lets the button become usable again.
    inventory->RemoveAt(0);
    Step();
    offer->restoreButton->Click();
    WatchAd();
    EXPECT_EQ(carrier->CurrentMubble(), Kind("Donuzz"));
    EXPECT_TRUE(carrier->IsTransitCarrying());
    EXPECT_FALSE(offer->OfferedMubble());
}
