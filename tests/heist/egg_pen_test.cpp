/*
 * Checks the pen where eggs are planted, wait and hatch: which taps plant, how long an egg waits,
 * what the save keeps and what an opening gives. An opening runs through a short reveal. A slot is
 * held for the pet from its start, while the pet arrives and the egg goes only at its end. Waits
 * follow the host's clock and the reveal follows Run and Step, so a test can move one without the
 * other.
 */
#include "engine/render/model.hpp"
#include "heist/eggs/egg_visual_factory.hpp"
#include "heist/eggs/egg_world_label.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "services/ui/widgets.hpp"
#include "tests/heist/egg_test.hpp"

namespace {

class EggPenTest : public EggTest {
protected:
    /// Whether a tap this far from the pen's middle plants an egg.
    bool TapPlants(Vec3 offset)
    {
        const std::size_t before = Pen().PlacedEggs().size();
        Tap(Camera::Main()->WorldToScreenPoint(PenCenter + offset));
        return Pen().PlacedEggs().size() > before;
    }
};

TEST_F(EggPenTest, PlantsTheHeldEggOnlyOnFreeLevelGroundInsideThePen)
{
    // A plate tilted by 60 degrees within the pen, so that a tap on it is refused for its
    // steepness.
    Object& slope = Object::Create("Slope");
    slope.SetPosition(PenCenter + Vec3(0, 1, 3));
    slope.SetRotation(Euler(0, 0, 60));
    slope.Add<BoxCollider>([](BoxCollider& box) { box.size = {3, 0.1f, 3}; });
    AddEgg();
    AddEgg();
    EXPECT_FALSE(TapPlants({})) << "empty hands";
    AddPet(true);
    EXPECT_FALSE(TapPlants({})) << "a pet in the hands";

    // A refused tap leaves the egg in the hands, which is why one selection serves three taps.
    Inventory().SelectQuickSlot(0);
    EXPECT_FALSE(TapPlants({5.1f, 0, 0}));
    EXPECT_FALSE(TapPlants({0, 1, 3}));
    EXPECT_TRUE(TapPlants({}));
    EXPECT_EQ(Hands().HeldEgg(), nullptr);

    // Planting emptied the first slot and the second egg moved into it. The least distance between
    // two eggs lies between 1.35 and 1.45.
    Inventory().SelectQuickSlot(0);
    EXPECT_FALSE(TapPlants({1.35f, 0, 0}));
    EXPECT_TRUE(TapPlants({1.45f, 0, 0}));
    // Of the 30 slots only the pet's is still taken.
    EXPECT_EQ(Inventory().FreeSlotCount(), 29);
}

TEST_F(EggPenTest, AnEggWaitsByItsSizeAndGoesOnWhileTheGameIsClosed)
{
    Inventory().SelectQuickSlot(AddEgg(1, 2));
    ASSERT_TRUE(TapPlants({2, 0, -3}));
    // Size 2 is five times the smallest size of 0.4, and the wait is half of that multiple,
    // rounded up.
    const int wait = CeilToInt(Kind(1)->hatchDurationSeconds * 5 / 2);
    EXPECT_EQ(Pen().PlacedEggs()[0]->RemainingSeconds(), wait);

    host.AdvanceClock(wait - 65);
    Restart();
    ASSERT_EQ(Pen().PlacedEggs().size(), 1u);
    PlacedEgg& egg = *Pen().PlacedEggs()[0];
    EXPECT_LT(Distance(egg.Owner().Position(), PenCenter + Vec3(2, 0, -3)), 0.01f);
    EXPECT_EQ(egg.Area(), PetArea::Lake);
    EXPECT_EQ(egg.SizeMultiplier(), 2);
    EXPECT_EQ(egg.CharacterName(), Kind(1)->displayNameEn + " (01:05)");

    // A time of 0 has already passed, so the name loses its countdown. The restart shows that the
    // new time is saved without a call to SavePlacedEggs here.
    egg.SetHatchReadyTime(0);
    EXPECT_EQ(egg.CharacterName(), Kind(1)->displayNameEn);
    Restart();
    EXPECT_TRUE(Pen().PlacedEggs()[0]->IsReady());
}

TEST_F(EggPenTest, KeepsUnknownKindsInTheSaveAndTakesALostTimeAsReady)
{
    for (int i = 0; i < 5; ++i)
        Plant(500);
    // The first four eggs get one fault each: an unknown kind, no id, no time, and a time that is
    // no number. The fifth stays whole. The count is the largest int, which the loader must not
    // follow entry by entry.
    TovaskSDK::Prefs().SetString("egg_pen_placed_0_id", "retired_egg", true);
    TovaskSDK::Prefs().DeleteKey("egg_pen_placed_1_id");
    TovaskSDK::Prefs().DeleteKey("egg_pen_placed_2_ready_at");
    TovaskSDK::Prefs().SetString("egg_pen_placed_3_ready_at", "soon", true);
    TovaskSDK::Prefs().SetInt("egg_pen_placed_count", std::numeric_limits<int>::max(), true);
    Restart();

    std::vector<std::int64_t> waits;
    for (const PlacedEgg* egg : Pen().PlacedEggs())
        waits.push_back(egg->RemainingSeconds());
    // Only the eggs at 2, 3 and 4 come back, the first two of them as ready.
    EXPECT_EQ(waits, (std::vector<std::int64_t>{0, 0, 500}));

    // The three eggs are written first and the unknown kind after them, at index 3. The entry
    // without an id is gone, and so is the left-over key at 4.
    Pen().SavePlacedEggs();
    EXPECT_EQ(TovaskSDK::Prefs().GetInt("egg_pen_placed_count", 0), 4);
    EXPECT_EQ(TovaskSDK::Prefs().GetString("egg_pen_placed_3_id", ""), "retired_egg");
    EXPECT_FALSE(TovaskSDK::Prefs().HasKey("egg_pen_placed_4_id"));
}

TEST_F(EggPenTest, EggsLaidOutInTheSceneReplaceTheSavedOnes)
{
    Plant(500);
    Plant(500);
    application.buildScene = [this] {
        BuildScene();
        // One egg in the scene is enough for the pen to pass over both saved ones and store its
        // own list instead.
        PlacedEgg::Create(Pen().Owner(), PenCenter, Kind(4), {});
    };
    Restart();
    EXPECT_EQ(Pen().PlacedEggs().size(), 1u);
    EXPECT_EQ(TovaskSDK::Prefs().GetInt("egg_pen_placed_count", 0), 1);
    EXPECT_EQ(TovaskSDK::Prefs().GetString("egg_pen_placed_0_id", ""), Kind(4)->id);
}

TEST_F(EggPenTest, HoldingThePromptHatchesAPetOfTheEggsZoneAndSizeIntoTheHands)
{
    AddMainPrompt();
    // Held as a Ref because the egg is gone when the reveal ends, and the wait below looks for
    // just that.
    const Ref egg = Plant(60);
    int openings = 0;
    PlacedEgg::AnyOpeningStarted.Subscribe(Pen(), [&] { ++openings; });
    Player().SetPosition(PenCenter);
    HoldPromptKey();
    EXPECT_FALSE(egg->IsOpening());

    host.AdvanceClock(60);
    HoldPromptKey();
    ASSERT_TRUE(egg->IsOpening());
    // An egg that is opening refuses a second start.
    EXPECT_FALSE(egg->TryOpen());
    EXPECT_TRUE(Pets().Pets().empty());

    ASSERT_TRUE(RunUntil([&] { return !egg; }, 2.4));
    EXPECT_EQ(openings, 1);
    ASSERT_NE(Pets().SelectedPet(), nullptr);
    EXPECT_EQ(Pets().SelectedPet()->Area, PetArea::Lake);
    EXPECT_EQ(Pets().SelectedPet()->SizeMultiplier, 1.2f);
    Restart();
    EXPECT_TRUE(Pen().PlacedEggs().empty());
}

TEST_F(EggPenTest, ARefusedOpeningRollsNothingAndHoldsNoSlot)
{
    EXPECT_FALSE(Plant(5).TryOpen());
    EXPECT_TRUE(log.Contains("is not ready yet"));

    const EggDefinition barren{.worldModel = Kind()->worldModel};
    EXPECT_FALSE(Plant(0, &barren).TryOpen());
    EXPECT_TRUE(log.Contains("Egg white_egg has no configured pet drops"));
    EXPECT_EQ(Inventory().FreeSlotCount(), 30);

    FillInventory();
    EXPECT_FALSE(Plant(0).TryOpen());
    EXPECT_TRUE(log.Contains("The player inventory is full"));
    // A roll would have written its misses, so the absent key shows that the full inventory was
    // noticed before any roll.
    EXPECT_FALSE(TovaskSDK::Prefs().HasKey("egg_pity_1_mythic"));
}

TEST_F(EggPenTest, NothingCanTakeTheLastSlotFromAPetThatIsHatching)
{
    // One slot is left free. The opening takes it before the pet exists, so neither a second
    // opening nor a new egg can have it.
    FillInventory(1);
    PlacedEgg& second = Plant(0);
    ASSERT_TRUE(Plant(0).TryOpen());
    Run(1);
    EXPECT_FALSE(second.TryOpen());
    EXPECT_EQ(AddEgg(), EggInventory::None);

    // Brings the reveal to 2.5 seconds in all, past its end.
    Run(1.5);
    ASSERT_EQ(Pets().Pets().size(), 1u);
    EXPECT_TRUE(Inventory().ContainsPet(Pets().Pets()[0].Uid));
    EXPECT_EQ(Inventory().FreeSlotCount(), 0);
    EXPECT_EQ(Pen().PlacedEggs().size(), 1u);
}

TEST_F(EggPenTest, ARevealCutShortByAQuitLeavesTheEgg)
{
    ASSERT_TRUE(Plant(0).TryOpen());
    Run(1);
    Restart();
    EXPECT_TRUE(Pets().Pets().empty());
    ASSERT_EQ(Pen().PlacedEggs().size(), 1u);
    EXPECT_TRUE(Pen().PlacedEggs()[0]->TryOpen());
}

TEST_F(EggPenTest, TheLabelShowsNearThePlayerUntilTheEggOpens)
{
    PetIncomePopupPool::EnsureInstance(nullptr, 15);
    Object& original = Object::CreateTemplate("Label");
    // The template has to be in place before the egg is planted, since the timer read below is a
    // child of that egg.
    Pen().worldLabelTemplate = original.Add<EggWorldLabel>();
    Pen().worldLabelTemplate->Setup(nullptr, &UI::AddText(original, "Timer", UI::Fill()));
    PlacedEgg& egg = Plant(3725);
    const Text& timer = *egg.Owner().GetInChildren<Text>();
    const auto shownFrom = [&](float distance) {
        Player().SetPosition(PenCenter + WorldRight * distance);
        Step(0);
        return timer.IsEnabled() ? timer.text : "hidden";
    };
    // The distances 10 and 16 lie on either side of the 15 passed to the pool. Minutes run past 60
    // here, unlike in the hatch list, and an egg that is 275 seconds overdue still reads 00:00.
    EXPECT_EQ(shownFrom(10), "62:05");
    EXPECT_EQ(shownFrom(16), "hidden");
    host.AdvanceClock(4000);
    EXPECT_EQ(shownFrom(10), "00:00");
    egg.TryOpen();
    EXPECT_EQ(shownFrom(10), "hidden");
}

TEST_F(EggPenTest, AnAlignedModelStandsOnItsParentsGroundWhereverItsPivotIs)
{
    Object& parent = Object::Create("Shelf");
    parent.SetPosition({4, 7, 1});
    parent.SetLocalScale(2);
    for (const char* shape : {"box #ffffff at 0 .2 0", "box #ffffff at 0 .7 0"}) {
        const EggDefinition kind{.worldModel = &Model::FromShapes({shape})};
        const Object& egg = EggVisualFactory::CreateEgg(parent, &kind, "Egg", true);
        // The top is measured in the parent's space, so the shelf's height of 7 and scale of 2 do
        // not enter. It is 1 for both boxes, although one sits half a unit higher in its model.
        EXPECT_NEAR(EggVisualFactory::GetTopLocalY(parent, egg, 0), 1, 1e-4) << shape;
    }
    const EggDefinition modelless;
    EXPECT_THROW(EggVisualFactory::CreateEgg(parent, &modelless, "Egg", true), ContentError);
    EXPECT_THROW(EggVisualFactory::CreateEgg(parent, nullptr, "Egg", true), std::invalid_argument);
}

} // namespace
