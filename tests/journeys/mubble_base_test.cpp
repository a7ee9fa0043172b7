/*
 * Plays the mubble loop through the game driver, with real walks, clicks and key presses, and
 * reads the outcome from the live scene objects. The MubbleLoop tests run for each control scheme
 * through the instantiation below them, while the MubbleScene tests run once. The first journey is
 * a single chain: each step spends the cash, mubble or position that the step before left, so its
 * steps can't be reordered. The later tests set up their state directly and check one screen or
 * trigger.
 */
#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/base_upgrade_system.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/catalog/rare_mubble_spawn_zone.hpp"
#include "mubbles/inventory/carry_upgrades.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "player/economy/cash_manager.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "services/text/game_localization.hpp"
#include "tests/support/mubble_journey.hpp"

namespace {

class MubbleLoop : public MubbleJourney {
protected:
    static double Cash() { return CashManager::Instance()->Cash(); }

    // Needs a mubble in hand: the same prompt, confirmed at an occupied slot with empty hands,
    // sells the mubble standing there.
    void Place(const BaseSlot& slot)
    {
        game->Walk(slot.Owner().Position(), 1);
        ConfirmPrompt(*game);
    }
};

TEST_P(MubbleLoop, ANewPlayerGoesFromTheFirstMubbleToABiggerBase)
{
    WalkToLaneEntrance();
    FetchMubble();
    // Read while the mubble is still carried, because placing it empties the carrier and the
    // income and price are needed further down.
    const MubbleData& kind = *Carrier().CurrentMubble();

    // Kept for the whole journey, since GetFreeSlot would no longer return this slot once it is
    // filled. The button path below names BaseSlot1, so this must be that slot.
    const BaseSlot& slot = *Scene::Find<PlayerBase>()->GetFreeSlot();
    Place(slot);
    ASSERT_EQ(slot.CurrentMubble(), &kind);
    EXPECT_FALSE(Carrier().IsCarrying());

    game->Click("BaseSlot1/Upgrade/UpgradeButton");
    EXPECT_EQ(slot.UpgradeLevel(), 2);
    // The exact match works because income gathers in the slot and reaches the cash only at the
    // collect zone, which hasn't been visited yet.
    EXPECT_EQ(Cash(), CashManager::StartingCash - kind.income);

    game->WaitUntil([&] { return slot.AccumulatedMoney() > 110; }, 60);
    game->Walk(slot.CollectZoneCenter());
    EXPECT_GT(Cash(), 500);

    game->Walk(slot.Owner().Position(), 1);
    ConfirmPrompt(*game, "PickUpInteractionPanel", Key::F);
    ASSERT_FALSE(slot.IsOccupied());
    // Each control scheme has its own way to take the mubble back in hand, which Place needs.
    if (game->IsTouch())
        game->Click("MubbleSlot_0");
    else
        game->Press(Key::Digit3);
    Place(slot);
    // The level belongs to what was picked up and put back: it is still 2, not reset to 1.
    ASSERT_EQ(slot.UpgradeLevel(), 2);

    const double beforeSale = Cash();
    ConfirmPrompt(*game);
    game->Wait(0.5);
    EXPECT_FALSE(slot.IsOccupied());
    // The sale pays the plain catalog price, although the mubble is at level 2.
    EXPECT_EQ(Cash(), beforeSale + kind.price);

    game->Walk(GameDriver::Named("ExpandBase").Position() + Vec3(2, 0, -2));
    game->Wait(0.5);
    game->Click("ExpandBase");
    // Read after the purchase, so the restart has to bring back the reduced balance together with
    // the bought level.
    const double left = Cash();
    game->Restart();
    game->Step();
    EXPECT_EQ(Scene::Find<BaseUpgradeSystem>()->CurrentLevel(), 1);
    EXPECT_EQ(Scene::Find<PlayerBase>()->TotalSlotsCount(), 5);
    EXPECT_EQ(Cash(), left);
}

TEST_P(MubbleLoop, TheBackpackScrollsToItsLastCell)
{
    MubbleInventory& inventory = *MubbleInventory::Instance();
    const auto& kinds = MubbleCatalog().allMubbles;
    // Starting at 1 leaves one cell free: with 5 cells in all, i runs from 1 to 4. The different
    // kind added next lands in that last cell and can be told apart from the rest.
    for (int i = 1; i < inventory.Size() + inventory.BackpackSize(); ++i)
        inventory.TryAdd(&kinds.front(), 1);
    inventory.TryAdd(&kinds.back(), 1);

    game->Step();
    game->Click("MubbleSlot_2");
    game->Click("MubbleBackpackButton");
    game->Wait(0.4);
    const Object& last = GameDriver::Named("MubbleBackpackSlot_63");
    // Without this check the test could pass with no scrolling at all.
    EXPECT_FALSE(GameDriver::CanClick(last));
    // Stops as soon as the cell can be clicked, and gives up after 12 turns so that a stuck list
    // fails instead of hanging.
    for (int turns = 0; turns < 12 && !GameDriver::CanClick(last); ++turns) {
        game->Scroll(GameDriver::Named("MubbleBackpack/Body"), -3);
        game->Wait(0.5);
    }
    game->Click(last);
    EXPECT_EQ(Carrier().CurrentMubble(), &kinds.back());
}

INSTANTIATE_TEST_SUITE_P(, MubbleLoop, BothControls(), ControlsName);

using MubbleScene = JourneyTest;

TEST_F(MubbleScene, TheBaseAndTheBackpackHoldTheirTextsInEveryLanguage)
{
    CashManager::Instance()->SetCash(1e15);
    BaseUpgradeSystem& expansion = *Scene::Find<BaseUpgradeSystem>();
    // The purchase happens in the condition, and the first refusal ends the loop.
    while (expansion.TryPurchaseNextLevel()) {
    }
    const auto& kinds = MubbleCatalog().allMubbles;
    const auto& slots = Scene::Find<PlayerBase>()->Slots();
    // Far past any level played: the upgrade prices run to ten digits before the largest suffix.
    constexpr int HighLevel = 88;
    // Takes every second kind from the end: of 20 kinds, slots 0, 1 and 2 get 19, 17 and 15. For n
    // slots the catalog needs at least 2n - 1 kinds, or the index drops below zero.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->SetMubble(&kinds[kinds.size() - 1 - i * 2], 1e9, HighLevel);
    MubbleInventory& inventory = *MubbleInventory::Instance();
    for (const MubbleData& kind : kinds)
        inventory.TryAdd(&kind, 1);
    game->Click("MubbleBackpackButton");
    game->Wait(0.4);

    // The cast relies on the languages being numbered from 0 without gaps.
    for (int language = 0; language < GameLanguageCount; ++language) {
        GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
        game->Step();
        const Object* notice = Scene::Find<RareMubbleSpawnZone>()->notificationObject;
        std::vector<const Object*> places{notice};
        for (const char* place : {"MubbleBase", "MubbleBackpack", "MubbleHotbar", "CelestialBoard", "CarryWindow",
                                  "CommonSpawnZone", "LuckyBlockCell"})
            places.push_back(&GameDriver::Named(place));
        for (const Object* place : places) {
            // Hidden labels are measured too, so a text that is not on screen now can't overflow
            // unnoticed later.
            for (const Text* label : place->GetAllInChildren<Text>(Inactive::Include))
                EXPECT_FALSE(label->Overflows()) << place->Name() << ": " << label->text;
        }
    }
}

TEST_F(MubbleScene, TheSellZoneKeepsTheCarryUpgradeShut)
{
    game->Teleport(Scene::Find<CarryUpgradeTrigger>()->Owner().Position());
    game->Wait(1);
    EXPECT_FALSE(CarryUpgradePanel::Instance()->IsVisible());
}

} // namespace
