/*
 * Observes the rival bots in the running game. The long trial steps through half an hour of game
 * time for each of three seeds, noting each bot's states and standstills after each frame, and
 * then checks that the idle player has gained and lost nothing. The shorter tests compare the
 * bots' camps with the guards, the look of held things with the player's own, and a bot's target
 * before and after the player takes that egg.
 */
#include "engine/core/assets.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/animator.hpp"
#include "heist/bots/bot_agent.hpp"
#include "heist/bots/bot_brain.hpp"
#include "heist/bots/bot_spawner.hpp"
#include "heist/camps/day_night_cycle_controller.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "heist/pets/pet_collection.hpp"
#include "player/economy/cash_manager.hpp"
#include "scene/character_rig.hpp"
#include "sdk/tovask_sdk.hpp"
#include "tests/support/journey_test.hpp"

#include <map>
#include <set>

namespace {

using enum BotState;

// Twenty steps to the game second, so the half hour takes 36,000 of them.
constexpr double CoarseFrame = 1.0 / 20;

/// Follows one bot from frame to frame.
struct BotWatch {
    Ref<BotBrain> bot;
    BotState state = Idle;
    // Holds just the states that were entered; the Idle it starts in counts once the bot comes
    // back to it.
    std::map<BotState, int> timesEntered{};
    /// Where it last was when it had come a good way, and when.
    Vec3 landmark{};
    double landmarkTime = 0;
    double longestHoldUp = 0;
    Vec3 worstPlace{};

    // To be called once after each step, as a change of state is found by comparing with the
    // previous call.
    void Look()
    {
        // exchange stores the new state and returns the old one, so from here on "state" is
        // already the current one.
        const bool hasChanged = std::exchange(state, bot->State()) != bot->State();
        if (hasChanged)
            ++timesEntered[state];
        const Vec3 position = bot->Owner().Position();
        // At night a bot near z = 0 may be standing before the closed way, which is no hold-up.
        const bool waitsAtBarrier = DayNightCycleController::Instance()->IsNight() && std::abs(position.z) < 5;
        const bool standsByChoice =
            state == Idle || state == RunTreadmill || state == StandTrailShop || state == StandSellShop;
        // Changing state, standing on purpose, waiting for the morning or getting more than 5 away
        // sets a new landmark. Otherwise time runs on, even for a bot that moves about in a small
        // circle: with a landmark set at 100 s and the bot still near it at 112 s, the hold-up is
        // 12 s.
        if (hasChanged || standsByChoice || waitsAtBarrier || FlatDistance(position, landmark) > 5) {
            landmark = position;
            landmarkTime = Time::Now();
        } else if (Time::Now() - landmarkTime > longestHoldUp) {
            longestHoldUp = Time::Now() - landmarkTime;
            worstPlace = position;
        }
    }
};

bool IsAnyBotAfter(const EggPickup* egg)
{
    return std::ranges::any_of(BotSpawner::SpawnedBots(),
                               [&](const BotBrain* bot) { return bot->StealTarget() == egg; });
}

class HalfAnHourOfRivals : public JourneyTest, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, which runs before SetUp, so the seed is there when the game is
    // launched.
    HalfAnHourOfRivals() { options.seed = GetParam(); }
};

TEST_P(HalfAnHourOfRivals, AllPlayTheWholeGameAndLeaveAnIdlePlayerAlone)
{
    std::vector<BotWatch> watches;
    for (BotBrain* bot : BotSpawner::SpawnedBots())
        watches.push_back({bot});
    ASSERT_EQ(watches.size(), 5u);
    const double cash = CashManager::CashOrZero();
    const int freeSlots = EggInventory::Instance()->FreeSlotCount();

    for (int second = 0; second < 30 * 60; ++second) {
        for (int frame = 0; frame < RoundToInt(1 / CoarseFrame); ++frame) {
            game->Step(CoarseFrame);
            for (BotWatch& watch : watches)
                watch.Look();
        }
        for (const EggPickup* egg : EggPickup::Spawned()) {
            // An egg that is available yet closed to bots is reserved, and a reservation must have
            // a bot behind it. One that outlived its bot's interest would keep the egg from the
            // others for good.
            ASSERT_TRUE(!egg->IsAvailable() || egg->IsFreeForBot() || IsAnyBotAfter(egg)) << egg->Owner().Path();
            // No bot robs the Forest, so an egg there is never reserved.
            ASSERT_TRUE(egg->Area() != PetArea::Forest || egg->IsFreeForBot());
        }
    }

    std::set<BotState> states;
    for (BotWatch& watch : watches) {
        SCOPED_TRACE(watch.bot->BotName());
        for (const auto& [state, times] : watch.timesEntered)
            states.insert(state);
        // Looking up a state that was never entered adds it with a count of 0, so the states had
        // to be collected before this.
        EXPECT_GE(watch.timesEntered[PlaceEgg], 5);
        EXPECT_GE(watch.timesEntered[DeliverPet], 5);
        // It may have to wait for its spot at a shop until another bot has left.
        EXPECT_LT(watch.longestHoldUp, watch.bot->shopMaxSeconds + 3)
            << "at " << watch.worstPlace.x << ", " << watch.worstPlace.z;
    }
    // Counted over the five bots together; no single one has to go through them all.
    EXPECT_EQ(states.size(), 15u);
    EXPECT_FALSE(log.Contains("[Bot"));

    EXPECT_EQ(CashManager::CashOrZero(), cash);
    EXPECT_EQ(EggInventory::Instance()->FreeSlotCount(), freeSlots);
    EXPECT_TRUE(PetCollection::Instance()->Pets().empty());
    // Writes the store out so that its text can be searched. The check for empty text keeps the
    // searches from passing on nothing.
    TovaskSDK::Prefs().Save();
    const std::string save = Preferences::GetString("json-data");
    EXPECT_FALSE(save.empty());
    for (const char* keys : {"egg_pity_", "egg_size_pity_"})
        EXPECT_EQ(save.find(keys), std::string::npos) << keys;
}

INSTANTIATE_TEST_SUITE_P(Seeds, HalfAnHourOfRivals, testing::Values(1, 2, 3));

using Rivals = JourneyTest;

TEST_F(Rivals, EveryCampButTheForestsHasARival)
{
    std::set<PetArea> robbed;
    for (const BotBrain* bot : BotSpawner::SpawnedBots()) {
        // An empty list would let it rob everywhere, the Forest too.
        EXPECT_FALSE(bot->allowedAreas.empty()) << bot->BotName();
        robbed.insert(bot->allowedAreas.begin(), bot->allowedAreas.end());
    }
    // Inactive guards are included, so a camp that is switched off at the moment counts as well.
    const auto guards = Scene::FindAll<EggGuard>(Inactive::Include);
    ASSERT_EQ(guards.size(), 14u);
    // Checks both directions: a camp outside the Forest must have a rival, and the Forest must
    // have none.
    for (const EggGuard* guard : guards)
        EXPECT_EQ(robbed.contains(guard->Area()), guard->Area() != PetArea::Forest) << guard->Owner().Path();
}

TEST_F(Rivals, HoldAnEggOrAPetOnTheArmAsThePlayerDoes)
{
    const Object& rival = GameDriver::Named("Bot_Blaze");
    // With the brain off, nothing but this test decides what the body shows.
    rival.Get<BotBrain>()->SetEnabled(false);
    BotAgent& body = *rival.Get<BotAgent>();
    const Object& player = GameDriver::Player();
    ASSERT_EQ(body.CarryPoint()->Parent(), &rival);
    // Compares local positions and scales, since the two characters stand in different places. A
    // failed ASSERT in here leaves just the lambda, not the test.
    const auto expectHeldAlike = [&](std::string_view held, std::string_view rivals) {
        game->Step();
        const Object& theirs = GameDriver::Named(rivals);
        const Object& ours = GameDriver::Named(held);
        // Both points are the characters' own children, and the models sit at their middles.
        ASSERT_EQ(theirs.Parent(), body.CarryPoint());
        EXPECT_LT(Distance(theirs.Parent()->LocalPosition(), ours.Parent()->LocalPosition()), 1e-4f);
        EXPECT_LT(Distance(theirs.Parent()->LocalScale(), ours.Parent()->LocalScale()), 1e-4f);
        EXPECT_LT(Distance(theirs.LocalScale(), ours.LocalScale()), 1e-4f);
        for (const Object* character : {&rival, &player})
            EXPECT_TRUE(character->GetInChildren<Animator>()->GetBool(ArmCarryPose)) << character->Name();
    };

    const EggDefinition& egg = Assets::Require<EggCatalog>(EggCatalog::AssetName).eggs.back();
    EggInventory& inventory = *EggInventory::Instance();
    // TryAdd returns the slot that took the egg, and selecting that slot puts the egg in the
    // player's hands.
    inventory.SelectQuickSlot(inventory.TryAdd(&egg, egg.area, EggSizeSystem::MaximumSize));
    body.ShowEgg(&egg, EggSizeSystem::MaximumSize);
    expectHeldAlike("HeldEgg", "BotHeldEgg");

    const PetDefinition& pet = Assets::Require<PetCatalog>(PetCatalog::AssetName).pets.back();
    PetCollection::Instance()->Add(&pet, pet.area, EggSizeSystem::MaximumSize, true);
    body.ShowPet(&pet, EggSizeSystem::MaximumSize);
    expectHeldAlike("HeldPet", "BotHeldPet");
}

TEST_F(Rivals, ThePlayerSnatchesAReservedEggAndTheBotGetsAnother)
{
    const BotBrain& bot = *GameDriver::Named("Bot_Blaze").Get<BotBrain>();
    ASSERT_TRUE(game->WaitUntil([&] { return bot.State() == GoToEgg; }, 240));
    // Kept apart from the bot, whose own target changes once the egg is gone.
    const Ref<EggPickup> wanted = bot.StealTarget();

    game->Teleport(wanted->Owner().Position());
    game->Wait(0.5);
    // The key stays down until the egg is no longer available, as picking up takes a hold and not
    // a tap.
    game->SetKey(Key::E, true);
    ASSERT_TRUE(game->WaitUntil([&] { return !wanted->IsAvailable(); }, 3));
    game->SetKey(Key::E, false);
    ASSERT_TRUE(EggCarryController::Instance()->IsCarryingStolenEgg());
    game->Step();
    // One frame must be enough for the bot to give up the lost egg.
    EXPECT_NE(bot.StealTarget(), wanted.Get());

    game->Teleport({-8, 0, -3});
    game->Wait(0.5);
    EXPECT_TRUE(EggInventory::Instance()->GetQuickEntry(0)->IsEgg());
    EXPECT_TRUE(game->WaitUntil([&] { return bot.State() == PlaceEgg; }, 600));
}

} // namespace
