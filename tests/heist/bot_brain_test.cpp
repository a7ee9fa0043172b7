/*
 * Follows one bot's brain through its rounds of stealing, hatching, selling, training and trail
 * shopping. The brain picks its next errand by weight when idle, so a test steers it by setting
 * weights and then waits for states with RunTo; a weight changed during an errand counts for the
 * next choice. The world runs along z: home at -20, the exit zone at -10, the safe line at 0 and
 * the camps beyond it. A guard's speed points against the bot's 40 decide whether a theft
 * succeeds.
 */
#include "heist/bots/bot_exit_zone.hpp"
#include "heist/bots/bot_world.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "player/trails/player_trail_visuals.hpp"
#include "player/trails/trail_manager.hpp"
#include "player/trails/trail_shop_trigger.hpp"
#include "tests/heist/bot_test.hpp"

#include <gmock/gmock.h>

#include <set>

namespace {

using enum BotState;

/// One bot of 40 points with empty pens at (0, 0, -20), who does nothing but steal unless a test says otherwise.
class BotBrainTest : public BotTest {
protected:
    void SetUp() override
    {
        BotTest::SetUp();
        Object& object = CreateAt({0, 0, -20});
        AddBody(object);
        bot = object.Add<BotBrain>();
        bot->Configure(&AddBase(CreateAt(object.Position())));
        bot->applyStartProgress = false;
        bot->treadmillWeight = bot->sellShopWeight = 0;
        exit = CreateAt({0, 0, -10}).Add<BotExitZone>();
    }

    static EggGuard& AddGuard(double points, float z = 20, PetArea area = PetArea::Lake)
    {
        EggGuard& guard = AddCamp(area, z);
        guard.moveSpeedPoints = points;
        return guard;
    }

    // Returns at once if the state already holds, so a wait for Idle after an errand has to be
    // chained behind a wait for the errand itself.
    bool RunTo(BotState state)
    {
        return RunUntil([&] { return bot->State() == state; });
    }

    /// Until it has the egg in its hands.
    Ref<EggPickup> RunToTheft()
    {
        EXPECT_TRUE(RunTo(GoToEgg) && RunTo(GoToExit));
        return bot->StealTarget();
    }

    bool Holds(std::string_view model) const { return bot->Owner().FindDescendant(model) != nullptr; }

    Ref<BotBrain> bot;
    Ref<BotExitZone> exit;
};

TEST_F(BotBrainTest, PicksAmongTheStrongestGuardsThatItDaresToRob)
{
    // The brain must not reserve eggs of its own while targets are drawn by hand.
    bot->SetEnabled(false);
    EggGuard& weak = AddGuard(30, 10, PetArea::Forest);
    EggGuard& equal = AddGuard(40, 40);
    EggGuard& stronger = AddGuard(45, 40, PetArea::Desert);
    // The nearest and strongest guard, but 47 exceeds the limit of 40 * 1.15 = 46, so it appears
    // in no result.
    AddGuard(47, 5);
    Step();

    using Guards = std::set<const EggGuard*>;
    const auto robbed = [&](float tolerance, const std::vector<PetArea>& areas = {}) {
        Guards guards;
        // The choice among suitable guards is random, so it takes repeated draws to collect the
        // whole set.
        for (int i = 0; i < 40; ++i) {
            if (const EggPickup* egg = BotWorld::FindStealTarget(*bot, areas, 1.15f, tolerance))
                guards.insert(egg->Guard());
        }
        return guards;
    };
    // The tolerance is a share of the strongest guard it dares to rob: 45 * 0.85 = 38.25 lets 40
    // in and keeps 30 out. A tolerance of 2 sets a bar nobody reaches, so the strongest alone
    // remains, and with 0 the distance decides.
    EXPECT_EQ(robbed(0.85f), (Guards{&equal, &stronger}));
    EXPECT_EQ(robbed(2), Guards{&stronger});
    EXPECT_EQ(robbed(0), Guards{&weak}) << "the nearest";
    EXPECT_EQ(robbed(0.85f, {PetArea::Forest, PetArea::Snow}), Guards{&weak});

    stronger.Alert(&Player());
    EXPECT_EQ(robbed(0.85f), Guards{&equal}) << "a busy guard is left alone";
    equal.Owner().Parent()->SetActive(false);
    // With 45 and 40 gone, 30 is the strongest left and sets the bar itself.
    EXPECT_EQ(robbed(0.85f), Guards{&weak}) << "and so is a closed zone";
    for (int slot = 0; slot < 5; ++slot)
        EggOn(weak, slot)->TryReserveForBot();
    EXPECT_EQ(robbed(0.85f), Guards{});
}

TEST_F(BotBrainTest, TakesAnEggFromTheCampAllTheWayToAPet)
{
    EggGuard& guard = AddGuard(5);
    const Ref<EggPickup> pickup = RunToTheft();
    // The pickup is destroyed at the safe line, so the kind and size are read while it still
    // exists.
    const EggDefinition* kind = pickup->Egg();
    const float size = pickup->SizeMultiplier();
    // With this weight left on, it could go out to steal again instead of waiting for the egg to
    // hatch.
    bot->stealWeight = 0;
    EXPECT_EQ(guard.Victim(), bot.Get());
    EXPECT_TRUE(Holds("BotHeldEgg"));

    ASSERT_TRUE(RunUntil([&] { return !pickup; }));
    EXPECT_NEAR(bot->Owner().Position().z, 0, 0.2f) << "the slot is emptied at the safe line";
    EXPECT_FALSE(guard.Victim());

    ASSERT_TRUE(RunTo(PlaceEgg) && RunTo(Idle));
    ASSERT_EQ(bot->eggPen->Count(), 1);
    EXPECT_EQ(bot->eggPen->PlacedEggs()[0]->Egg(), kind);
    EXPECT_FALSE(Holds("BotHeldEgg"));

    const double planted = Time::Now();
    ASSERT_TRUE(RunTo(GoToReadyEgg));
    // A larger egg takes longer in proportion: a kind of 40 seconds at size 1 would give 40 / 0.4
    // * 0.35 = 35 seconds.
    EXPECT_NEAR(Time::Now() - planted, kind->hatchDurationSeconds * size / 0.4 * 0.35, 2.1);
    ASSERT_TRUE(RunTo(DeliverPet) && RunTo(Idle));
    EXPECT_EQ(bot->eggPen->Count(), 0);
    EXPECT_EQ(bot->petPen->Count(), 1);
}

TEST_F(BotBrainTest, CaughtItLosesTheEggWhichIsBackAfterAWhile)
{
    // 45 points beat the bot's 40, so it gets hold of the egg but cannot outrun the guard.
    AddGuard(45, 45);
    const Ref<EggPickup> pickup = RunToTheft();
    bot->stealWeight = 0;
    ASSERT_TRUE(RunTo(Stunned));
    const double caught = Time::Now();
    ASSERT_TRUE(RunTo(Idle));
    EXPECT_GT(Time::Now() - caught, 0.5);
    EXPECT_FALSE(Holds("BotHeldEgg"));

    ASSERT_TRUE(RunUntil([&] { return pickup->IsFreeForBot(); }));
    EXPECT_NEAR(Time::Now() - caught, 12, 0.1);
    EXPECT_EQ(bot->eggPen->Count(), 0);
}

TEST_F(BotBrainTest, AfterAFailedTheftItComesHomeThroughTheExitZone)
{
    AddGuard(45, 45);
    // This is well off the straight way home along x 0, so the bot cannot pass through the zone by
    // chance.
    exit->Owner().SetPosition({-20, 0, -10});
    ASSERT_TRUE(RunTo(Stunned));
    bot->stealWeight = 0;
    bot->treadmillWeight = 1;
    ASSERT_TRUE(RunTo(GoToTreadmill));
    EXPECT_LE(bot->agent->DistanceTo(exit->Owner().Position()), exit->Radius());
    EXPECT_FALSE(bot->StealTarget());

    ASSERT_TRUE(RunTo(Idle));
    Step();
    EXPECT_EQ(bot->State(), GoToTreadmill) << "once at home it goes straight";
}

TEST_F(BotBrainTest, WhenThePlayerTakesItsEggItGoesForAnother)
{
    AddGuard(5, 20);
    AddGuard(5, 40);
    // Robbed with the egg in its hands, it keeps walking to the exit; robbed on the way to the
    // nest, it drops back to Idle.
    for (const BotState when : {GoToExit, GoToEgg}) {
        ASSERT_TRUE(RunTo(when));
        const Ref<EggPickup> wanted = bot->StealTarget();
        Steal(*wanted);
        ASSERT_TRUE(Hands().IsCarryingStolenEgg());
        Step();
        EXPECT_EQ(bot->State(), when == GoToExit ? GoToExit : Idle);
        EXPECT_NE(bot->StealTarget(), wanted.Get());

        Hands().ClearHandsForNight();
        EXPECT_TRUE(wanted->IsFreeForBot());
        Player().SetPosition({});
    }
    EXPECT_TRUE(RunUntil([&] { return bot->eggPen->Count() == 1; }));
}

TEST_F(BotBrainTest, ItsEscapeDoesNotCallOffTheChaseOfThePlayer)
{
    EggGuard& guard = AddGuard(5);
    const Ref<EggPickup> pickup = RunToTheft();
    // The player is so far off that the guard is still on its way when the bot has delivered.
    // Moving on along +z then shows that the player is still its quarry.
    Player().SetPosition({0, 0, 500});
    guard.Alert(&Player());
    ASSERT_TRUE(RunUntil([&] { return !pickup; }));
    const float before = guard.Owner().Position().z;
    Run(1);
    EXPECT_GT(guard.Owner().Position().z, before);
}

TEST_F(BotBrainTest, LetsGoOfItsEggOnATimeoutAndWhenDestroyed)
{
    AddGuard(5, 45);
    bot->stateTimeout = 5;
    ASSERT_TRUE(RunTo(GoToEgg));
    const double setOut = Time::Now();
    const EggPickup* first = bot->StealTarget();
    ASSERT_TRUE(RunTo(Idle));
    EXPECT_NEAR(Time::Now() - setOut, 5, 0.05);
    EXPECT_TRUE(first->IsFreeForBot());

    ASSERT_TRUE(RunTo(GoToExit));
    const EggPickup* second = bot->StealTarget();
    // Destroying the bot has to let go of the egg as well, or the nest would stay blocked for
    // other thieves.
    bot->Owner().Destroy();
    Step();
    EXPECT_TRUE(second->IsFreeForBot());
}

TEST_F(BotBrainTest, ATreadmillTickRoundsHalvesToEvenAndGivesAtLeastOnePoint)
{
    bot->stealWeight = 0;
    bot->treadmillWeight = 1;
    // Equal bounds fix the length of the stay, and 3.5 seconds hold three ticks with half a second
    // to spare.
    bot->treadmillMinSeconds = bot->treadmillMaxSeconds = 3.5f;
    // The gain is the rounded multiplier: 2.5 goes to 2 and 3.5 to 4, and 0 is raised to 1.
    for (const auto& [multiplier, gain] : {std::pair{0.0f, 1}, {2.5f, 2}, {3.5f, 4}}) {
        bot->treadmillGainMultiplier = multiplier;
        const double before = bot->SpeedPoints();
        ASSERT_TRUE(RunTo(RunTreadmill));
        EXPECT_FALSE(bot->treadmill->IsFree());
        ASSERT_TRUE(RunTo(Idle));
        EXPECT_EQ(bot->SpeedPoints() - before, 3 * gain);
        EXPECT_LT(bot->agent->DistanceTo(bot->treadmill->RunAnchor().Position()), 0.01f);
        EXPECT_TRUE(bot->treadmill->IsFree());
    }
}

TEST_F(BotBrainTest, WearsATrailItHasTheLookForAndTrainsByItsMultiplier)
{
    Object& body = bot->Owner();
    PlayerTrailVisuals& rig = body.Add<PlayerTrailVisuals>();
    rig._trailVisuals = {body.CreateChild("Sparks"), body.CreateChild("Stars")};
    bot->agent->trailVisuals = rig;
    // Its index 2 lies past the two looks of the rig, so this trail and its multiplier of 10 must
    // not be chosen.
    const TrailDefinition unseen{._id = "unseen", ._treadmillSpeedMultiplier = 10, ._visualIndex = 2};
    const TrailDefinition stars{._id = "stars", ._treadmillSpeedMultiplier = 3, ._visualIndex = 1};
    TrailManager& trails = Object::Create("Trails").Add<TrailManager>();
    trails._trails = {&unseen, nullptr, &stars};
    CreateAt({10, 0, -20}).Add<TrailShopTrigger>();
    // Joins the names of the active looks, so two worn at once would read SparksStars and fail the
    // comparison.
    const auto shown = [&] {
        std::string names;
        for (const Object* look : rig._trailVisuals)
            names += look->IsActive() ? look->Name() : "";
        return names;
    };

    bot->stealWeight = 0;
    bot->trailShopWeight = 1;
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(RunTo(StandTrailShop) && RunTo(Idle));
        EXPECT_EQ(shown(), "Stars") << "the player need not own it";
        EXPECT_EQ(bot->TrailTreadmillMultiplier(), 3);
    }

    bot->trailShopWeight = 0;
    bot->treadmillWeight = 1;
    bot->treadmillMinSeconds = bot->treadmillMaxSeconds = 2.5f;
    const double before = bot->SpeedPoints();
    ASSERT_TRUE(RunTo(RunTreadmill) && RunTo(Idle));
    EXPECT_EQ(bot->SpeedPoints() - before, 2 * 3);

    // Without a catalog it still changes its look, but trains as if it wore nothing.
    trails.Owner().Destroy();
    bot->treadmillWeight = 0;
    bot->trailShopWeight = 1;
    ASSERT_TRUE(RunTo(StandTrailShop) && RunTo(Idle));
    EXPECT_THAT(shown(), testing::AnyOf("Sparks", "Stars"));
    EXPECT_EQ(bot->TrailTreadmillMultiplier(), 1);
}

TEST_F(BotBrainTest, APetWithoutRoomIsDroppedOrSoldAndAVisitSellsTwoFromThePen)
{
    const EggDefinition kind{.worldModel = Kind()->worldModel, .petDrops = {{SomePet()}}};
    const double price = SomePet()->incomePerSecond * 100;
    while (bot->petPen->TryAdd(SomePet(), 3)) {
    }

    // A head start of 1 makes the egg ready at once. With no shop in the world the pet is lost and
    // brings no cash.
    bot->eggPen->TryPlace({&kind}, 1, 1);
    ASSERT_TRUE(RunTo(DeliverPet) && RunTo(Idle));
    EXPECT_FALSE(Holds("BotHeldPet"));
    EXPECT_EQ(bot->Cash(), 0);

    const Vec3 shop = CreateAt({15, 0, -20}).Add<PetSellZone>().Owner().Position();
    // BotWorld looks for shops at intervals; without this wait the new one could still be unknown
    // to the bot.
    Run(BotWorld::RefreshInterval);
    bot->eggPen->TryPlace({&kind}, 1, 1);
    ASSERT_TRUE(RunTo(StandSellShop));
    EXPECT_TRUE(Holds("BotHeldPet"));
    EXPECT_LT(bot->agent->DistanceTo(shop), 3.2f);
    ASSERT_TRUE(RunTo(Idle));
    EXPECT_DOUBLE_EQ(bot->Cash(), price);
    EXPECT_EQ(bot->petPen->Count(), 8);

    bot->stealWeight = 0;
    bot->sellShopWeight = 1;
    ASSERT_TRUE(RunTo(StandSellShop) && RunTo(Idle));
    // One price comes from the pet it carried earlier and two from the pen.
    EXPECT_DOUBLE_EQ(bot->Cash(), 3 * price);
    EXPECT_EQ(bot->petPen->Count(), 6);
}

} // namespace
