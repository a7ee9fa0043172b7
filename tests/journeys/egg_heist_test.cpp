/*
 * Plays egg thefts from camp to pen and on to the sale of the hatched pet, along with the ways a
 * theft can fail: a guard's catch and nightfall. The helpers walk, confirm prompts and tap as a
 * player would, and the tests then read the hands, the pen, the collection and the cash. Later
 * tests cover what a held egg may hide on screen, the barrier that closes the line z = 0 at night,
 * and the speed points at which each guard loses the chase.
 */
#include "engine/core/assets.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/button.hpp"
#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "heist/bots/bot_spawner.hpp"
#include "heist/camps/day_night_cycle_controller.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_inventory_row.hpp"
#include "heist/pets/pet_sales.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/speed/speed_manager.hpp"
#include "scene/layout.hpp"
#include "tests/support/journey_test.hpp"
#include "tests/support/on_screen.hpp"

namespace {

/// A rival's theft would draw a guard off the player.
void SendRivalsAway()
{
    GameDriver::Named(BotSpawner::RootName).Destroy();
}

EggPen& Pen()
{
    return *Scene::Find<EggPen>();
}

void WalkIntoThePen(GameDriver& game)
{
    game.Walk({-4, 0, -8});
    game.Walk(Pen().PlacementCenter());
    game.Wait(0.5);
}

// Lands 1.5 to the side and 2 ahead of the pen's centre, so it misses a player standing there. It
// plants a held egg or puts down a held pet, so call it after WalkIntoThePen.
void TapThePenAhead(GameDriver& game)
{
    game.TapWorld(Flat(Pen().PlacementCenter()) + Vec3(1.5f, 0, 2));
}

class EggHeist : public JourneyByEitherControls {
protected:
    // These look the object up on each call instead of keeping it, because a test may restart the
    // game halfway and a stored reference would then point into the old scene.
    static EggCarryController& Hands() { return *EggCarryController::Instance(); }
    static DayNightCycleController& Cycle() { return *DayNightCycleController::Instance(); }
    static PetCollection& Pets() { return *PetCollection::Instance(); }
    static double Cash() { return CashManager::Instance()->Cash(); }
    static Vec3 PlayerPosition() { return GameDriver::Player().Position(); }
    static Vec3 Start() { return WorldLayout::Get().PlaceNamed("Start").position; }

    Ref<EggPickup> StealFrom(std::string_view campName)
    {
        const Ref<EggPickup> egg = GameDriver::Named(campName).GetInChildren<EggPickup>();
        game->Walk(egg->Owner().Position(), 0.6f);
        ConfirmPrompt(*game);
        return egg;
    }

    /// Straight down the lane, until safe or caught.
    void Flee()
    {
        // The walk ends as soon as the stolen egg leaves the hands, which happens both on reaching
        // safety and on being caught. Callers have to check the hands afterwards to learn which it
        // was.
        game->Walk({PlayerPosition().x, 0, -2}, 0.5f, [] { return !Hands().IsCarryingStolenEgg(); });
    }
};

TEST_P(EggHeist, AForestEggBecomesAPetThatEarnsAndIsSold)
{
    StealFrom("ForestCamp");
    ASSERT_TRUE(Hands().IsCarryingStolenEgg());
    EXPECT_TRUE(IsShowing("RUN!!"));
    Flee();
    ASSERT_TRUE(Hands().IsHoldingInventoryEgg()) << "a new player outruns the Forest guard";
    EXPECT_TRUE(IsShowing("YOU STOLE AN EGG!"));

    WalkIntoThePen(*game);
    TapThePenAhead(*game);
    ASSERT_EQ(Pen().PlacedEggs().size(), 1u);
    // Read before the restart and then used to move the clock, so the egg finishes its whole
    // remaining time while the game is closed.
    const std::int64_t wait = Pen().PlacedEggs()[0]->RemainingSeconds();
    EXPECT_GT(wait, 0);

    game->Restart([&] { game->TheHost().AdvanceClock(static_cast<double>(wait)); });
    ASSERT_EQ(Pen().PlacedEggs().size(), 1u);
    game->Walk(Pen().PlacedEggs()[0]->Owner().Position(), 0.6f);
    ConfirmPrompt(*game);
    ASSERT_TRUE(game->WaitUntil([] { return Pets().Pets().size() == 1; }, 3));
    // A copy, since the record is still needed for its value after the sale has emptied the
    // collection.
    const PetRecord pet = Pets().Pets()[0];
    if (!Pets().SelectedPet())
        ToggleEggSlot(*game, 0);

    game->Walk(Pen().PlacementCenter());
    game->Wait(0.5);
    const double beforeEarning = Cash();
    TapThePenAhead(*game);
    ASSERT_EQ(Pets().EquippedCount(), 1);
    game->Wait(5);
    // Allows a little over one payment either way, as five seconds may catch one more or one
    // fewer. A pet earning 20 a second must bring 100 give or take 20.2, so 80 and 120 both pass.
    EXPECT_NEAR(Cash() - beforeEarning, 5 * pet.IncomePerSecond(), 1.01 * pet.IncomePerSecond());

    game->Click("PetsButton");
    game->Wait(0.5);
    game->Click(Scene::Find<PetInventoryRow>()->Owner().GetInChildren<Button>()->Owner());
    game->Click("PetsClose");
    game->Wait(0.5);
    ToggleEggSlot(*game, 0);
    ASSERT_EQ(Pets().SelectedUid(), pet.Uid);

    // Read once the pet is out of the pen and in the hands. Income arriving between here and the
    // sale would break the exact comparison below.
    const double beforeSelling = Cash();
    game->Walk({0, 0, -16});
    game->Walk(Scene::Find<PetSellZone>()->Owner().Position(), 1);
    ConfirmPrompt(*game, "SellSelectedInteractionPanel");
    EXPECT_TRUE(Pets().Pets().empty());
    EXPECT_DOUBLE_EQ(Cash(), beforeSelling + PetSales::ValueOf(pet));
    EXPECT_EQ(EggInventory::Instance()->FirstOccupiedQuickIndex(), EggInventory::None);
}

TEST_P(EggHeist, TheLakeGuardCatchesANewPlayerAndNightfallEndsTheNextTheft)
{
    SendRivalsAway();
    const Ref<EggPickup> lakeEgg = StealFrom("LakeCamp");
    ASSERT_TRUE(Hands().IsCarryingStolenEgg());
    Flee();
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
    EXPECT_TRUE(lakeEgg->IsAvailable());
    const float caughtAt = PlayerPosition().z;
    game->Wait(1);
    EXPECT_LT(PlayerPosition().z, caughtAt - 2) << "thrown toward home";
    EXPECT_NE(Scene::FindByName("GuardOfferButton"), nullptr);

    game->Walk({0, 0, 5});
    // Leaves twelve seconds of daylight, enough to reach the egg and take it. The next jump of the
    // clock then brings the night while it is still carried.
    game->Step(Cycle().TimeRemaining() - 12);
    const Ref<EggPickup> forestEgg = StealFrom("ForestCamp");
    ASSERT_TRUE(Hands().IsCarryingStolenEgg());
    game->Step(Cycle().TimeRemaining());
    ASSERT_TRUE(Cycle().IsNight());
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
    EXPECT_FALSE(IsShowing("RUN!!"));
    EXPECT_TRUE(forestEgg->IsAvailable());
    EXPECT_LT(FlatDistance(PlayerPosition(), Start()), 0.1f);
    EXPECT_EQ(EggInventory::Instance()->FirstOccupiedQuickIndex(), EggInventory::None);

    game->Wait(Cycle().TimeRemaining() + 1);
    StealFrom("ForestCamp");
    EXPECT_TRUE(Hands().IsCarryingStolenEgg()) << "the way is open again";
}

INSTANTIATE_TEST_SUITE_P(, EggHeist, BothControls(), ControlsName);

using EggInHands = JourneyOnEachScreen;

TEST_P(EggInHands, OfTheLargestSizeLeaveTheWayAheadAndThePromptsInSight)
{
    SendRivalsAway();
    // It would turn the camera to the pen as soon as an egg is stolen.
    EggTutorialManager::Instance()->DestroyComponent();
    EggCarryController& hands = *EggCarryController::Instance();
    const std::vector<EggDefinition>& kinds = Assets::Require<EggCatalog>(EggCatalog::AssetName).eggs;
    const auto held = [] { return OnScreen::Models(GameDriver::Named("HeldEgg")); };
    // Measures the held model, the way ahead and the prompt afresh on each call, because all of
    // them can change with the egg and the player's place.
    const auto inSight = [&] {
        const Rect prompt = OnScreen::Element(GameDriver::Named("InteractionPanel/Interaction"));
        return OnScreen::HeldInSight(held(), OnScreen::WayAhead(GameDriver::Player()), {&prompt, 1});
    };

    // Stolen, and carried past the next egg of the camp, whose prompt comes up.
    const EggPickup& next = *GameDriver::Named("ForestCamp/Nest3").GetInChildren<EggPickup>();
    game->Teleport(next.Owner().Position() - Vec3(0, 0, 4));
    game->Walk(next.Owner().Position(), 0.25f, [&] { return next.IsPlayerInside(); });
    game->Wait(1);
    // Taken from out of sight, so that the prompt stays up.
    Object& elsewhere = Object::Create("Loot");
    elsewhere.SetPosition({0, -20, 0});
    EggPickup& loot = elsewhere.Add<EggPickup>();
    for (const EggDefinition& kind : kinds) {
        loot.Setup(&kind, nullptr, -1, EggSizeSystem::MaximumSize);
        ASSERT_TRUE(hands.TrySteal(&loot, &kind));
        game->Step();
        EXPECT_TRUE(inSight()) << kind.id << " stolen";
        // Empties the hands so that the same pickup can be set up and stolen again as the next
        // kind.
        hands.ClearHandsForNight();
    }

    // From the inventory, at home by a planted egg, whose prompt comes up.
    EggInventory& inventory = *EggInventory::Instance();
    inventory.SelectQuickSlot(inventory.TryAdd(&kinds.front(), kinds.front().area, 1));
    WalkIntoThePen(*game);
    TapThePenAhead(*game);
    ASSERT_EQ(Pen().PlacedEggs().size(), 1u);
    const PlacedEgg& planted = *Pen().PlacedEggs()[0];
    game->Teleport(planted.Owner().Position() - Vec3(0, 0, 4));
    game->Walk(planted.Owner().Position(), 0.25f, [&] { return planted.IsPlayerInside(); });
    game->Wait(1);
    const auto holdFromTheInventory = [&](const EggDefinition& kind, float size) {
        const int slot = inventory.TryAdd(&kind, kind.area, size);
        inventory.SelectQuickSlot(slot);
        game->Step();
        return slot;
    };
    for (const EggDefinition& kind : kinds) {
        // The smallest egg is measured and removed before the largest is added, so that only one
        // of them is held at a time. Each size is measured after the step inside
        // holdFromTheInventory.
        int slot = holdFromTheInventory(kind, EggSizeSystem::MinimumSize);
        const float smallest = held().Height();
        inventory.RemoveQuickAt(slot);
        slot = holdFromTheInventory(kind, EggSizeSystem::MaximumSize);
        EXPECT_TRUE(inSight()) << kind.id << " from the inventory";
        // In sight at the smallest size too, and clearly larger at the largest.
        EXPECT_GT(smallest, Screen::Size().y / 20) << kind.id;
        // On a screen 720 pixels high the smallest egg must stand taller than 36 pixels, and the
        // largest more than twice as tall as the smallest.
        EXPECT_GT(held().Height(), 2 * smallest) << kind.id;
        inventory.RemoveQuickAt(slot);
    }
}

INSTANTIATE_TEST_SUITE_P(, EggInHands, ThreeScreens(), ScreenName);

using NightBarrier = JourneyTest;

TEST_F(NightBarrier, StopsTheFastestJumperFromTheFirstMomentAndAllAlongTheLine)
{
    SpeedManager::Instance()->AddSpeedFree(1e7);
    // Pushes one way for sixty rounds with the jump key down on even rounds and up on odd ones, so
    // that it is pressed anew again and again. It returns the greatest z reached, not the last, so
    // a player who crosses and is pushed back still counts as having crossed. The start of -100
    // lies below the places the rushes begin.
    const auto furthestRush = [&](Vec3 direction) {
        float furthest = -100;
        for (int frame = 0; frame < 60; ++frame) {
            game->Steer(direction);
            game->SetKey(Key::Space, frame % 2 == 0);
            furthest = std::max(furthest, GameDriver::Player().Position().z);
        }
        return furthest;
    };

    // By day it lies under the ground, where drawing it would only waste the time of a frame.
    const auto isDrawn = [] {
        // The empty check matters because all_of is true for an empty list, which would pass for a
        // drawn barrier.
        const auto renderers = Scene::FindByName("NightBarrier")->GetAllInChildren<MeshRenderer>();
        return !renderers.empty() && std::ranges::all_of(renderers, &MeshRenderer::IsActiveAndEnabled);
    };
    EXPECT_FALSE(isDrawn());

    game->Step(DayNightCycleController::Instance()->TimeRemaining());
    // Bounded on both sides: the player has to reach the line at z = 0 as well as be stopped by
    // it.
    EXPECT_NEAR(furthestRush(WorldForward), 0, 0.6);
    EXPECT_TRUE(isDrawn());

    const WorldLayout& layout = WorldLayout::Get();
    for (const float x : {layout.heistLane.min.x, layout.mubbleLane.min.x, layout.mubbleLane.max.x}) {
        for (const float aside : {-1.0f, 0.0f, 1.0f}) {
            // Starts two to the side and three short of the line, so a slanted run passes the
            // lane's edge just before the barrier. With aside 1 it goes from (x - 2, -3) through
            // (x, -1) and meets the line at x + 1.
            game->Teleport({x - aside * 2, 0, -3});
            EXPECT_LT(furthestRush({aside, 0, 1}), 0.3f) << x << " " << aside;
        }
    }
    EXPECT_TRUE(DayNightCycleController::Instance()->IsNight());

    game->Wait(DayNightCycleController::Instance()->TimeRemaining() + 2);
    EXPECT_FALSE(isDrawn()) << "sunk again by day";
}

using Camps = JourneyTest;

TEST_F(Camps, EachGuardCatchesWhoeverMatchesItsPointsAndNotWhoeverHasMore)
{
    SendRivalsAway();
    // It would turn the camera to the pen, after which keys no longer run straight down the lane.
    EggTutorialManager::Instance()->DestroyComponent();
    // The chases take long enough for night to fall, which would take the egg away and spoil the
    // result.
    DayNightCycleController::Instance()->SetEnabled(false);
    const std::vector<EggGuard*> guards = Scene::FindAll<EggGuard>();
    ASSERT_EQ(guards.size(), 13u);
    SpeedManager& speed = *SpeedManager::Instance();
    EggCarryController& hands = *EggCarryController::Instance();
    const auto getsAway = [&](const EggGuard& guard, double points) {
        // AddSpeedFree adds to the present points, so the difference is passed. It can be negative
        // when the next guard in the list has fewer points.
        speed.AddSpeedFree(points - speed.SpeedPoints());
        EggPickup& egg = *guard.Owner().Parent()->GetInChildren<EggPickup>();
        game->Teleport(egg.Owner().Position());
        egg.OnInteractionCompleted();
        game->Walk({egg.Owner().Position().x, 0, -2}, 0.5f, [&] { return !hands.IsCarryingStolenEgg(); });
        // Read the moment the egg leaves the hands and before the wait, because a caught player is
        // thrown toward home and could end up at z <= 0 without having got away.
        const bool secured = GameDriver::Player().Position().z <= 0;
        game->Wait(1);
        return secured;
    };

    for (const EggGuard* guard : guards) {
        // No player has as few points as the Forest guard.
        if (guard->Area() == PetArea::Forest)
            continue;
        EXPECT_FALSE(getsAway(*guard, guard->MoveSpeedPoints())) << guard->Owner().Name();
        // The second run must begin with a guard who has finished the first chase, or the two
        // results would not be comparable.
        game->WaitUntil([&] { return !guard->IsBusy(); }, 20);
        EXPECT_TRUE(getsAway(*guard, guard->MoveSpeedPoints() + 1)) << guard->Owner().Name();
    }
}

} // namespace
