/*
 * Follows mubbles through the fuse machine and a lucky block through its opening, closing the game
 * in between to see that progress and prizes survive. PrizeJourney finds the prize in the world,
 * steps onto pads and reopens the game after a chosen time away. The content tests then check the
 * drop of each rarity and whether texts fit their labels in every language.
 */
#include "engine/ui/text.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/fusion/fuse_manager.hpp"
#include "mubbles/fusion/fuse_panel.hpp"
#include "mubbles/lucky_blocks/lucky_block_opener.hpp"
#include "mubbles/lucky_blocks/lucky_block_pickup_tracker.hpp"
#include "mubbles/waves/mubble_recovery_panel.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "services/text/game_localization.hpp"
#include "tests/support/mubble_journey.hpp"

namespace {

class PrizeJourney : public MubbleJourney {
protected:
    /// The one prize that lies in the world, or null.
    static const MubblePickup* Prize()
    {
        // Each lookup also checks that there is at most one prize. The pointer belongs to the
        // current scene, so it has to be fetched again after Reopen.
        const auto trackers = Scene::FindAll<LuckyBlockPickupTracker>();
        EXPECT_LE(trackers.size(), 1u);
        return trackers.empty() ? nullptr : trackers.front()->Owner().Get<MubblePickup>();
    }

    void Reopen(double secondsClosed = 0)
    {
        game->Restart([&] { game->TheHost().AdvanceClock(secondsClosed); });
        game->Wait(0.5);
    }

    void StepOnto(std::string_view pad)
    {
        game->Walk(GameDriver::Named(pad).Position(), 0.5f);
        game->Wait(0.5);
    }

    void TakePrizeForGood()
    {
        // Noted first, because the pickup may be gone once its prize is in the hands. The final
        // reopening shows that a taken prize does not come back.
        const MubbleData* kind = Prize()->Data();
        game->Walk(Prize()->Owner().Position(), 1);
        ConfirmPrompt(*game);
        EXPECT_EQ(Carrier().CurrentMubble(), kind);
        Reopen();
        EXPECT_FALSE(Prize());
    }
};

TEST_P(PrizeJourney, FourMubblesFuseWhileTheGameIsClosed)
{
    constexpr Vec3 BesideTheMachine{37, 0, -2.5f};
    WalkToLaneEntrance();
    for (int i = 0; i < FuseMachine::SlotCount; ++i) {
        game->Walk(LaneEntrance);
        FetchMubble();
        game->Walk(BesideTheMachine);
        StepOnto("FuseDepositZone");
        ASSERT_EQ(Scene::Find<FuseMachine>()->GetFilledCount(), i + 1);
        // Steps off the pad, so that the next deposit enters it anew.
        game->Walk(BesideTheMachine);
    }

    // What the window hands back stays in the hands until it is carried to the other pad.
    StepOnto("FusePanelSpot");
    // Empties one of the four cells, so the mubble has to go back through the deposit pad before
    // the fusion can be started with a full machine.
    game->Click("FuseCell1/ReturnButton");
    game->Wait(0.5);
    EXPECT_TRUE(Carrier().IsTransitCarrying());
    StepOnto("FuseDepositZone");
    EXPECT_FALSE(Scene::FindByName("FuseWindow"));
    StepOnto("FusePanelSpot");
    game->Click("FuseButton");

    // After 29 seconds away the fusion is still running and the four slots stay full; after 31
    // more it is done, the slots are empty and the prize lies in the world.
    Reopen(29);
    EXPECT_TRUE(Scene::Find<FuseMachine>()->IsFusing());
    EXPECT_TRUE(Scene::Find<FuseMachine>()->IsFull());
    EXPECT_FALSE(Prize());

    Reopen(31);
    ASSERT_TRUE(Prize());
    EXPECT_LE(Prize()->Data()->rarity, MubbleRarity::Rare);
    EXPECT_TRUE(Scene::Find<FuseMachine>()->IsEmpty());

    Reopen();
    ASSERT_TRUE(Prize());
    WalkToLaneEntrance();
    game->Walk(BesideTheMachine);
    game->Walk({37, 0, -13});
    TakePrizeForGood();
}

TEST_P(PrizeJourney, ALuckyBlocksPrizeWaitsAcrossARestartUntilItIsTaken)
{
    EXPECT_TRUE(IsShowing("X3"));
    if (game->IsTouch())
        game->Click("LuckyBlockButton");
    else
        game->Press(Key::Digit2);
    // Prize serves as the condition itself: a null pointer means keep waiting, up to eight
    // seconds.
    ASSERT_TRUE(game->WaitUntil(Prize, 8));
    const Vec3 place = Prize()->Owner().Position();

    Reopen();
    game->Wait(35);
    ASSERT_TRUE(Prize());
    EXPECT_EQ(Prize()->Data(), LuckyBlockOpener::Instance()->firstTimeGuaranteedDrop);
    EXPECT_LT(Distance(Prize()->Owner().Position(), place), 0.001f);
    TakePrizeForGood();
    EXPECT_TRUE(IsShowing("X2"));
}

INSTANTIATE_TEST_SUITE_P(, PrizeJourney, BothControls(), ControlsName);

using FusionContent = JourneyTest;

TEST_F(FusionContent, EveryTierKeepsItsRarityOrGivesTheNext)
{
    for (int tier = 0; tier < MubbleRarityCount; ++tier) {
        const RarityFusionConfig* row = FuseManager::Instance()->GetFusionConfig(static_cast<MubbleRarity>(tier));
        ASSERT_TRUE(row && row->SameTierDrop()) << tier;
        EXPECT_EQ(row->SameTierDrop()->rarity, row->rarity);
        // A missing next drop counts as MubbleRarityCount, which equals tier + 1 for the last tier
        // alone. So the last tier must have no next drop, and a lower one without it fails.
        EXPECT_EQ(row->nextTierDrop ? static_cast<int>(row->nextTierDrop->rarity) : MubbleRarityCount, tier + 1);
    }
}

TEST_F(FusionContent, TheWindowsHoldTheirTextsInEveryLanguage)
{
    FuseMachine& machine = *Scene::Find<FuseMachine>();
    for (const char* name : {"Carrotto", "Frostino", "Glimmox", "Omnimub"})
        machine.TryAddIngredient(MubbleCatalog().GetByName(name));
    FusePanel::Instance()->Show(machine);

    for (int language = 0; language < GameLanguageCount; ++language) {
        GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
        // Shown again for each language, while the fuse window is opened once and has to change
        // its texts by itself. The step comes before the labels are measured.
        MubbleRecoveryPanel::Instance()->Show(machine.GetSlot(3));
        game->Step();
        for (const char* place : {"FuseWindow", "RecoveryWindow", "FuseMachine", "Shelters"}) {
            for (const Text* label : GameDriver::Named(place).GetAllInChildren<Text>())
                EXPECT_FALSE(label->Overflows()) << label->text;
        }
    }
}

} // namespace
