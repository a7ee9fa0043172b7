/*
 * Plays out thefts from a Desert camp: what lies in its nests, how the guard wakes, chases and
 * catches, and what becomes of an egg that is lost, secured or carried off by a bot. Steal puts an
 * egg in the player's hands and alerts its guard; reaching z 0 secures the egg, while a catch puts
 * it back. A bot has to reserve first, then steal, and then either cancel or complete the
 * delivery.
 */
#include "heist/camps/egg_game_hud.hpp"
#include "heist/eggs/egg_size_pity_system.hpp"
#include "services/analytics/game_analytics.hpp"
#include "tests/heist/egg_test.hpp"

#include <set>

namespace {

// A victim of fixed points and speed that counts its catches and does not react to them, so it
// stays where the test put it.
class FakeThief final : public Component, public IGuardVictim {
public:
    double points = 20;
    int catches = 0;

    Object& Transform() const override { return Owner(); }
    double SpeedPoints() const override { return points; }
    float ActualSpeed() const override { return 6; }
    void OnCaughtByGuard(EggGuard&) override { ++catches; }
};

class EggCamp : public EggTest {
protected:
    static constexpr Vec3 Post{0, 0, 30};

    void BuildScene() override
    {
        EggTest::BuildScene();
        guard = AddCamp(PetArea::Desert, Post.z);
        guard->alertIndicator = Object::Create("Alarm");
        thief = Object::Create("Thief").Add<FakeThief>();
        hud = Object::Create("Hud").Add<EggGameHud>();
        hud->runBanner = Object::Create("Run");
        hud->securedToast = Object::Create("Toast");
    }

    /// Over one frame, with the thief this far in front of the guard.
    float GuardSpeedBehind(Object& runner, float distance)
    {
        // Puts the runner in front of the guard, on the side of the safe line, and turns the way
        // covered in 0.1 seconds into units per second by the factor 10.
        const Vec3 start = guard->Owner().Position();
        runner.SetPosition(start - WorldForward * distance);
        Step(0.1);
        return Distance(start, guard->Owner().Position()) * 10;
    }

    void BringHome()
    {
        Player().SetPosition({});
        Step();
    }

    Ref<EggGuard> guard;
    Ref<FakeThief> thief;
    Ref<EggGameHud> hud;
};

TEST_F(EggCamp, OffersItsZonesKindsEachOnceAndThenInTheSameOrder)
{
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(EggOn(*guard, slot)->Egg()->area, PetArea::Desert);

    guard->eggPool = {Kind(0), nullptr, Kind(1)};
    // The empty slot still uses up its turn: with kinds A and B the slots read A, B, A, none, A.
    // Were it skipped, slot 4 would hold B.
    guard->eggSlots[3] = nullptr;
    std::set<const EggDefinition*> firstKinds;
    for (int day = 0; day < 20; ++day) {
        guard->RefreshEggs();
        const EggDefinition* first = EggOn(*guard)->Egg();
        firstKinds.insert(first);
        EXPECT_NE(EggOn(*guard, 1)->Egg(), first);
        EXPECT_EQ(EggOn(*guard, 2)->Egg(), first);
        EXPECT_EQ(EggOn(*guard, 4)->Egg(), first);
    }
    // Within a day the order repeats, but it is drawn anew from day to day, so either kind gets to
    // be first.
    EXPECT_EQ(firstKinds.size(), 2u);

    guard->eggPool.clear();
    guard->RefreshEggs();
    Step();
    EXPECT_TRUE(log.Contains("[EggGuard] Guard has no"));
    EXPECT_EQ(EggPickup::Spawned().size(), 5u);
}

TEST_F(EggCamp, ASavedKindIsFoundInTheCatalogOrElseInAnyGuardsPool)
{
    const EggDefinition retired{.id = "retired"};
    guard->eggPool = {nullptr, &retired};
    // Switching the guard off does not hide its pool, so a saved egg can be resolved while its
    // zone is closed.
    guard->Owner().SetActive(false);
    EXPECT_EQ(EggDefinitionResolver::Resolve(Kind()->id, &Catalog()), Kind());
    EXPECT_EQ(EggDefinitionResolver::Resolve("retired", &Catalog()), &retired);
    EXPECT_EQ(EggDefinitionResolver::Resolve("Retired", nullptr), nullptr);
}

TEST_F(EggCamp, OnlyMorePointsThanTheGuardHasOutrunIt)
{
    const auto speedAgainst = [&](double guardPoints, Object& runner, IGuardVictim* victim) {
        guard->moveSpeedPoints = guardPoints;
        // At 4 units the first sprint is already over, so its double speed does not distort the
        // measurement.
        runner.SetPosition(guard->Owner().Position() - WorldForward * 4.0f);
        guard->Alert(&runner, victim);
        // Longer than the one-second wake-up, so the guard is awake by the measured frame.
        Step(1.01);
        return GuardSpeedBehind(runner, 4);
    };
    const auto law = [](double points) { return SpeedManager::GetActualSpeedForPoints(points); };
    EXPECT_NEAR(speedAgainst(19, Player(), nullptr), law(19), 1e-3);
    // At equal points the guard runs 1 unit per second faster than its prey, and at 5000 its own
    // pace is already higher than that. With fewer points it gets no such help, so 20 outruns 19.
    EXPECT_NEAR(speedAgainst(20, Player(), nullptr), law(20) + 1, 1e-3);
    EXPECT_NEAR(speedAgainst(5000, Player(), nullptr), law(5000), 1e-3);
    EXPECT_NEAR(speedAgainst(19, thief->Owner(), thief), law(19), 1e-3);
    EXPECT_NEAR(speedAgainst(20, thief->Owner(), thief), 7, 1e-3);
}

TEST_F(EggCamp, WakesAfterASecondAndSprintsOnlyUntilItHasFirstClosedIn)
{
    guard->moveSpeedPoints = 10;
    guard->Alert(&Player());
    Run(0.9);
    EXPECT_TRUE(guard->IsBusy());
    EXPECT_EQ(guard->Owner().Position(), Post);
    EXPECT_FALSE(guard->alertIndicator->IsActive());

    Run(0.2);
    EXPECT_TRUE(guard->alertIndicator->IsActive());
    EXPECT_NEAR(GuardSpeedBehind(Player(), 9), 2 * guard->MoveSpeed(), 1e-3);
    EXPECT_NEAR(GuardSpeedBehind(Player(), 5.3f), guard->MoveSpeed(), 1e-3);
    // The sprint is spent once the gap has closed to 5.3; opening it to 9 again does not bring it
    // back.
    EXPECT_NEAR(GuardSpeedBehind(Player(), 9), guard->MoveSpeed(), 1e-3);
}

TEST_F(EggCamp, ACatchPutsTheSameEggBackAndTheGuardOnItsPost)
{
    EggPickup& egg = *EggOn(*guard, 2);
    int losses = 0;
    Hands().StolenEggLost.Subscribe(Hands(), [&] { ++losses; });
    Steal(egg);
    EXPECT_FALSE(egg.IsAvailable());
    EXPECT_TRUE(hud->runBanner->IsActive());

    Player().SetPosition({6, 9, 20});
    ASSERT_TRUE(RunUntil([&] { return losses == 1; }, 5)) << "height is no escape";
    EXPECT_TRUE(egg.IsAvailable());
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
    EXPECT_FALSE(hud->runBanner->IsActive());

    ASSERT_TRUE(RunUntil([&] { return !guard->IsBusy(); }, 5));
    EXPECT_EQ(guard->Owner().Position(), Post);
    EXPECT_EQ(guard->Owner().Rotation(), Quat());
    EXPECT_EQ(losses, 1);
}

TEST_F(EggCamp, TheSafeLineSecuresTheEggIntoTheHandsAndEmptiesItsNest)
{
    std::vector<int> slots;
    Hands().StolenEggSecured.Subscribe(Hands(), [&](const EggDefinition&, int slot) { slots.push_back(slot); });
    AddPet(true);
    EggPickup& egg = *EggOn(*guard);
    egg.Setup(Kind(), guard, 0, 2.5f);
    Steal(egg);
    EXPECT_EQ(Pets().SelectedPet(), nullptr);

    // A hair short of the line is not home yet.
    Player().SetPosition({0, 0, 0.01f});
    Step();
    EXPECT_TRUE(Hands().IsCarryingStolenEgg());
    BringHome();
    EXPECT_TRUE(Hands().IsHoldingInventoryEgg());
    EXPECT_EQ(Inventory().SelectedEntry()->area, PetArea::Desert);
    EXPECT_EQ(Inventory().SelectedEntry()->eggSizeMultiplier, 2.5f);
    EXPECT_TRUE(EggSizePitySystem::HasSecuredBig());
    EXPECT_TRUE(GameAnalytics::IsGuardPassed(PetArea::Desert));
    EXPECT_TRUE(hud->securedToast->IsActive());

    // Longer than the 12 seconds after which an egg lost by a bot returns: a secured one leaves
    // its nest empty.
    Run(15, 0.25);
    EXPECT_EQ(EggOn(*guard), nullptr);
    EXPECT_FALSE(guard->IsBusy());
    EXPECT_FALSE(hud->securedToast->IsActive());

    FillInventory(1);
    Steal(*EggOn(*guard, 1));
    BringHome();
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
    // The first egg goes to quick slot 1, beside the pet; the second lands in the backpack and
    // leaves the hands empty.
    EXPECT_EQ(slots, (std::vector{1, EggInventory::InBackpack}));
}

TEST_F(EggCamp, AStolenEggFillsTheHands)
{
    AddEgg();
    AddPet(false);
    FillInventory(24);
    AddPet(false);
    Steal(*EggOn(*guard));
    Steal(*EggOn(*guard, 1));
    EXPECT_TRUE(EggOn(*guard, 1)->IsAvailable());

    // While the stolen egg is carried, selecting a slot brings neither the pet nor the stored egg
    // into the hands.
    Inventory().SelectQuickSlot(1);
    EXPECT_EQ(Pets().SelectedPet(), nullptr);
    Inventory().SelectQuickSlot(0);
    EXPECT_EQ(Hands().HeldEgg(), EggOn(*guard)->Egg());
    EXPECT_FALSE(Hands().TryConsumeSelectedEgg());

    ASSERT_TRUE(Inventory().SwapSelectedOrLastWithBackpack(0));
    EXPECT_TRUE(Inventory().GetQuickEntry(0)->IsPet());
    EXPECT_EQ(Pets().SelectedPet(), nullptr) << "nightfall would take it";
}

TEST_F(EggCamp, AFullInventoryPreventsATheftAndHoldsUpOneThatIsUnderWay)
{
    FillInventory();
    Steal(*EggOn(*guard));
    EXPECT_FALSE(guard->IsBusy());

    Inventory().RemoveQuickAt(0);
    Steal(*EggOn(*guard));
    FillInventory();
    // At home without room the egg stays in the hands until a slot is freed; the next frame then
    // stores it.
    BringHome();
    EXPECT_TRUE(Hands().IsCarryingStolenEgg());
    Inventory().RemoveQuickAt(0);
    Step();
    EXPECT_FALSE(Hands().IsCarryingStolenEgg());
    EXPECT_FALSE(Inventory().HasFreeSlot());
}

TEST_F(EggCamp, ABotMustReserveAndAnEggItLosesComesBackLater)
{
    const Ref egg = EggOn(*guard);
    thief->Owner().SetPosition({0, 0, 27});
    EXPECT_FALSE(egg->BotSteal(thief));
    EXPECT_TRUE(egg->TryReserveForBot());
    EXPECT_FALSE(egg->TryReserveForBot());
    ASSERT_TRUE(egg->BotSteal(thief));
    Run(2);
    EXPECT_EQ(thief->catches, 1);

    egg->CancelBotTheft();
    // The return takes 12 seconds from the cancellation: 11.5 is too soon, 12.5 is enough.
    Run(11.5, 0.25);
    EXPECT_FALSE(egg->IsAvailable());
    Run(1, 0.25);
    ASSERT_TRUE(egg->TryReserveForBot() && egg->BotSteal(thief));
    egg->CompleteBotDelivery();
    Step();
    EXPECT_FALSE(egg);
}

TEST_F(EggCamp, ThePlayerCanTakeAReservedEggAndDrawsTheGuardOffABot)
{
    guard->wakeUpDelay = 100;
    EggPickup& reserved = *EggOn(*guard, 1);
    ASSERT_TRUE(reserved.TryReserveForBot());
    ASSERT_TRUE(EggOn(*guard)->TryReserveForBot() && EggOn(*guard)->BotSteal(thief));
    EXPECT_EQ(guard->Victim(), thief.Get());

    Steal(reserved);
    EXPECT_EQ(guard->Victim(), nullptr);
    EXPECT_FALSE(reserved.BotSteal(thief));
    // The egg now belongs to the player's theft, so the bot's cancel must not start the 12-second
    // return.
    reserved.CancelBotTheft();
    Run(13, 0.25);
    EXPECT_FALSE(reserved.IsAvailable()) << "it is still in the player's hands";
}

TEST_F(EggCamp, AnEggOfNoCampComesBackAfterItWasSecured)
{
    EggPickup& egg = Object::Create("Stray").Add<EggPickup>();
    egg.Setup(Kind(), nullptr, -1, 1);
    Steal(egg);
    // Without a camp there is no nest to refill, and the secured egg itself comes back after about
    // 12 seconds.
    Run(11.5, 0.25);
    EXPECT_TRUE(Hands().IsHoldingInventoryEgg());
    EXPECT_FALSE(egg.IsAvailable());
    Run(1, 0.25);
    EXPECT_TRUE(egg.IsAvailable());
}

} // namespace
