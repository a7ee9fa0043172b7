/*
 * Steps a day and night controller through its phases and checks the clock, light, barrier, zones
 * and the player's hands. The scene has a Forest camp and two special camps, Angel and Demon, of
 * which one is open by day. EndPhase spends exactly the time that is left, so successive calls
 * alternate between nightfall and daybreak.
 */
#include "engine/render/light.hpp"
#include "engine/ui/text.hpp"
#include "heist/camps/day_night_cycle_controller.hpp"
#include "heist/eggs/egg_size_pity_system.hpp"
#include "tests/heist/egg_test.hpp"

namespace {

class DayAndNight : public EggTest {
protected:
    void BuildScene() override
    {
        EggTest::BuildScene();
        forest = AddCamp(PetArea::Forest, 30);
        // Keeps the Forest guard asleep, so no catch takes the stolen egg before nightfall does.
        forest->wakeUpDelay = 1000;
        cycle = Object::Create("Cycle").Add<DayNightCycleController>();
        cycle->wall = Object::Create("Wall");
        cycle->directionalLight = Object::Create("Sun").Add<Light>();
        cycle->timerTexts = {nullptr, Object::Create("Clock").Add<Text>()};
        cycle->angelGuard = AddCamp(PetArea::Angel, 60).Owner();
        cycle->angelEnvironment = cycle->angelGuard->Parent();
        cycle->angelSpawnNotification = Object::Create("AngelNotice");
        cycle->demonGuard = AddCamp(PetArea::Demon, 60).Owner();
        cycle->demonEnvironment = cycle->demonGuard->Parent();
        cycle->demonSpawnNotification = Object::Create("DemonNotice");
    }

    void EndPhase() { Step(cycle->TimeRemaining()); }
    const std::string& Clock() const { return cycle->timerTexts[1]->text; }

    Ref<EggGuard> forest;
    Ref<DayNightCycleController> cycle;
};

TEST_F(DayAndNight, TheClockTheLightAndTheBarrierFollowThePhase)
{
    EXPECT_EQ(Clock(), "4 m 40 s");
    Step(279.8);
    // Seconds are rounded up: 0.2 left of the 280-second day reads 1 s, and 19.1 left of the night
    // reads 20 s.
    EXPECT_EQ(Clock(), "1 s");
    Run(1.1);
    EXPECT_TRUE(cycle->IsNight());
    EXPECT_EQ(Clock(), "20 s");
    EXPECT_EQ(cycle->directionalLight->color, cycle->nightLightColor);
    EXPECT_FLOAT_EQ(cycle->wall->Position().y, 4.2f);

    Run(20, 0.25);
    EXPECT_FALSE(cycle->IsNight());
    EXPECT_EQ(cycle->directionalLight->color, cycle->dayLightColor);
    EXPECT_EQ(cycle->wall->Position().y, 0);
}

TEST_F(DayAndNight, OneLongFramePassesThroughTheNightAndRefillsTheCamps)
{
    Steal(*EggOn(*forest));
    Player().SetPosition({});
    // A frame of no length secures the egg without touching the clock, so the sum below stays
    // exact.
    Step(0);
    ASSERT_EQ(EggOn(*forest), nullptr);

    Step(301);
    EXPECT_FALSE(cycle->IsNight());
    // 280 of day and 20 of night leave 1 of the 301 seconds, which the new day has already spent:
    // 280 - 1 = 279.
    EXPECT_FLOAT_EQ(cycle->TimeRemaining(), 279);
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
    EXPECT_NE(EggOn(*forest), nullptr);
}

TEST_F(DayAndNight, NightfallReturnsAStolenEggPutsAwayAnOwnedOneAndTakesAHeldPet)
{
    Steal(*EggOn(*forest));
    EndPhase();
    EXPECT_FALSE(Hands().IsCarryingStolenEgg());
    EXPECT_TRUE(EggOn(*forest)->IsAvailable());

    EndPhase();
    const std::string pocketed = AddPet(false);
    Inventory().SelectQuickSlot(AddEgg());
    EndPhase();
    EXPECT_EQ(Hands().HeldEgg(), nullptr);
    EXPECT_EQ(Inventory().FreeSlotCount(), 28);

    EndPhase();
    AddPet(true);
    EndPhase();
    ASSERT_EQ(Pets().Pets().size(), 1u);
    EXPECT_EQ(Pets().Pets()[0].Uid, pocketed);
}

TEST_F(DayAndNight, EachDayOpensOneSpecialZoneAnnouncesAChangeAndLaysItsBigEggWithinReach)
{
    TovaskSDK::Prefs().SetInt(EggSizePitySystem::NonBigSecuredKey, 99, true);
    int changes = 0;
    for (int day = 0; day < 30; ++day) {
        const bool wasAngel = cycle->angelGuard->IsActive();
        EndPhase();
        ASSERT_FALSE(cycle->angelSpawnNotification->IsActive() || cycle->demonSpawnNotification->IsActive());
        // Stops just short of daybreak, so that the day begins within short frames and the notice
        // is looked at soon after it appears.
        Step(cycle->TimeRemaining() - 0.01);
        Run(0.1);

        const bool angel = cycle->angelGuard->IsActive();
        changes += angel != wasAngel;
        EXPECT_EQ(cycle->demonEnvironment->IsActive(), !angel);
        EXPECT_EQ(cycle->angelSpawnNotification->IsActive(), angel && !wasAngel);
        EXPECT_EQ(cycle->demonSpawnNotification->IsActive(), !angel && wasAngel);

        const auto eggs = Scene::FindAll<EggPickup>();
        // Five eggs lie in the Forest and five in the open zone; the closed one adds none.
        EXPECT_EQ(eggs.size(), 10u);
        EXPECT_TRUE(std::ranges::any_of(eggs, [](const EggPickup* egg) { return egg->SizeMultiplier() >= 2; })) << day;
    }
    // Thirty days without a change would count 0 and strict alternation about 30; the bounds rule
    // out both.
    EXPECT_GT(changes, 5);
    EXPECT_LT(changes, 25);
}

} // namespace
