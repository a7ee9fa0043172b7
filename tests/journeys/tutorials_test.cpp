/*
 * Plays the egg tutorial and the Mubble tutorial as a newcomer would, and checks that both cope
 * with losses, restarts and odd saves. The Reaches helpers let a Newcomer play until a stage comes
 * up or time runs out; a test then interferes, with a night, a sale, a planted egg or a restart,
 * and looks at the stage that follows. Stages are asked of the managers' singletons at each call,
 * since restarts come in between. The Mubble tutorial waits for the egg one, so its fixture first
 * saves that as completed.
 */
#include "engine/core/assets.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "guidance/tutorials/tutorial_arrow_manager.hpp"
#include "heist/bots/bot_spawner.hpp"
#include "heist/camps/day_night_cycle_controller.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_collection.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "mubbles/waves/floodra_wave.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/skins/skin_stand.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"
#include "sdk/tovask_sdk.hpp"
#include "tests/support/journey_test.hpp"
#include "tests/support/newcomer.hpp"

using enum EggTutorialStage;

namespace {

EggTutorialStage Stage()
{
    return EggTutorialManager::Instance()->CurrentStage();
}

// Needs the arrow manager, which does not exist while the egg tutorial is still running.
TutorialState MubbleState()
{
    return TutorialArrowManager::Instance()->CurrentState();
}

// Returns false when the time runs out first. The type of the goal chooses the tutorial: this one
// for the eggs, the one below for the Mubbles.
bool Reaches(GameDriver& game, EggTutorialStage stage, double maxSeconds = 120)
{
    return Newcomer(game).PlayUntil([=] { return Stage() == stage; }, maxSeconds);
}

bool Reaches(GameDriver& game, TutorialState state, double maxSeconds = 120)
{
    return Newcomer(game).PlayUntil([=] { return MubbleState() == state; }, maxSeconds);
}

// The value goes through the running game's own store, so a game must be up. The step after the
// restart gives the tutorial a frame to settle on its stage.
void RestartWithSaved(GameDriver& game, std::string_view key, int value)
{
    TovaskSDK::Prefs().SetInt(key, value, true);
    game.Restart();
    game.Step();
}

void SkipToNightfall(GameDriver& game)
{
    // A night already under way is first let pass, so the caller gets the beginning of a night and
    // not some point in the middle of one.
    while (DayNightCycleController::Instance()->IsNight())
        game.Step(0.3);
    while (!DayNightCycleController::Instance()->IsNight())
        game.Step(0.3);
}

/// Plants an egg behind the tutorial's back, in the middle of the pen unless told where.
void Plant(const EggDefinition& kind, std::int64_t secondsToWait, std::optional<Vec3> where = {})
{
    // With 0 seconds to wait the egg is ready at once.
    EggPen& pen = *Scene::Find<EggPen>();
    PlacedEgg& egg = PlacedEgg::Create(&pen, *pen.placedEggRoot, where.value_or(pen.PlacementCenter()), &kind,
                                       PetArea::Forest, {}, EggGameTime::CurrentUnixSeconds() + secondsToWait, 0.5f);
    // Creating the egg does not enter it in the pen's list or in the save. Both calls are needed
    // for it to be there after a restart.
    pen.RegisterPlacedEgg(egg);
    pen.SavePlacedEggs();
}

Rect OnScreen(const RectTransform& rect)
{
    // The corners are sorted again on the screen, so min stays below max even if the transform has
    // swapped them.
    const Vec2 a = rect.LocalToScreen(rect.LocalRect().min).value();
    const Vec2 b = rect.LocalToScreen(rect.LocalRect().max).value();
    return {glm::min(a, b), glm::max(a, b)};
}

/// Where a model is drawn, in pixels; empty while it is behind the camera.
std::optional<Rect> OnScreen(const Object& model)
{
    // One box around all meshes of the model. Projecting its corners gives a rectangle that may be
    // larger than the drawn outline but not smaller, so the checks that use it err on the strict
    // side.
    Bounds bounds;
    for (const MeshRenderer* mesh : model.GetAllInChildren<MeshRenderer>())
        bounds.Encapsulate(mesh->WorldBounds());
    // Starts inside out, so that the first corner sets both ends.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // The three bits of the number pick the side on each axis: corner 5 is 1 + 4, which means max
    // x, min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        // z is the depth before the camera. A point behind it has no meaningful pixel, so a single
        // such corner gives up the whole rectangle.
        if (pixel.z <= 0)
            return std::nullopt;
        rect = {glm::min(rect.min, Vec2(pixel)), glm::max(rect.max, Vec2(pixel))};
    }
    return rect;
}

// The comparisons are strict: rectangles that merely share an edge, one ending at x = 100 where
// the other begins, do not overlap.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// While a hatching that has begun plays, the list of eggs stays open, and the pet is all on the screen and clear of
/// the list for as long as it shows.
void ExpectTheHatchingInView(GameDriver& game)
{
    const Rect screen{Vec2(0), Screen::Size()};
    int framesSeen = 0;
    std::vector<int> framesOffScreen;
    std::vector<int> framesHidden;
    // Waits for the pet to appear, follows it until it is gone, and gives up after 200 frames, so
    // a pet that never comes ends in the count of frames seen and not in an endless loop.
    for (int frame = 0; frame < 200; ++frame) {
        game.Step();
        const Object* pet = Scene::FindByName("PetReveal");
        if (!pet && framesSeen > 0)
            break;
        // While the pet is scaled to almost nothing there is nothing to see, so such frames are
        // not judged.
        if (!pet || pet->LocalScale().x < 0.01f)
            continue;
        ++framesSeen;
        // A failure here leaves the helper but not the test that called it.
        ASSERT_TRUE(TheOnly<EggHatchPanel>().IsOpen());
        const Rect list = OnScreen(*GameDriver::Named("HatchList").Get<RectTransform>());
        const std::optional<Rect> drawn = OnScreen(*pet);
        // Being off the screen is tested first, so a frame lands in one list at most. Keeping the
        // frame numbers lets a failure show when it happened.
        if (!drawn || !screen.Contains(drawn->min) || !screen.Contains(drawn->max))
            framesOffScreen.push_back(frame);
        else if (Overlap(*drawn, list))
            framesHidden.push_back(frame);
    }
    // Without a minimum, a pet that flashed by or never came would pass both checks below.
    EXPECT_GT(framesSeen, 60);
    EXPECT_EQ(framesOffScreen, std::vector<int>{});
    EXPECT_EQ(framesHidden, std::vector<int>{}) << "the list is over the pet";
}

using FirstRun = JourneyByEitherControls;
using EggTutorial = JourneyTest;

using FirstHatching = JourneyOnEachScreen;

class MubbleTutorial : public JourneyTest {
    void SetUp() override
    {
        // The game must be launched once before a stage can be saved; the restart then brings up
        // the Mubble tutorial.
        Launch();
        RestartWithSaved(*game, EggTutorialManager::StageKey, static_cast<int>(Completed));
    }
};

} // namespace

TEST_P(FirstRun, TheScreenAloneLeadsThroughBothTutorials)
{
    // The hints about keys must be there with a keyboard and must be missing on a touch screen.
    EXPECT_EQ(IsShowing("hold E"), !game->IsTouch());
    EXPECT_EQ(Scene::FindByName("ControlHints") != nullptr, !game->IsTouch());
    // The rivals and the waves are as much in the way as they are for anyone.
    EXPECT_FALSE(BotSpawner::SpawnedBots().empty());
    // The Mubble tutorial waits, as the two share the arrows, and so do the skins.
    EXPECT_EQ(TutorialArrowManager::Instance(), nullptr);
    EXPECT_TRUE(Scene::FindAll<SkinStand>().empty());
    const double start = Time::Now();
    ASSERT_TRUE(Reaches(*game, Completed, 300)) << NameOf(Stage());
    RecordProperty("eggTutorialGameSeconds", static_cast<int>(Time::Now() - start));
    // The way from FindEgg to Completed has fifteen stages and so fourteen changes. Falling back
    // on the way would log more.
    EXPECT_EQ(log.Count("[EggTutorial] Stage:"), 14);
    EXPECT_FALSE(Scene::FindAll<FloodraWave>().empty());
    game->Step();
    EXPECT_FALSE(Scene::FindAll<SkinStand>().empty());

    game->Wait(3.5);
    // Each kind of controls takes one branch of the rating window: touch goes by "yes" to the
    // store, the keyboard by "no" to the mail. The two runs together cover both.
    game->Click(game->IsTouch() ? "RateYes" : "RateNo");
    game->Wait(0.4);
    game->Click(game->IsTouch() ? "RateInStore" : "RateByMail");
    EXPECT_EQ(game->TheHost().openedUrls,
              std::vector<std::string>{game->IsTouch()
                                           ? "https://store.example.com/apps/details?id=com.example.mubbleheist"
                                           : "mailto:feedback@example.com?subject=Feedback"});

    // The egg tutorial ends on the treadmill, and the Mubble tutorial can speak up once the player
    // is off it.
    ASSERT_TRUE(IsShowing("Jump to get off"));
    Jump(*game);
    EXPECT_TRUE(IsShowing("Grab a Mubble"));
    const double mubbleStart = Time::Now();
    ASSERT_TRUE(Reaches(*game, TutorialState::Completed, 300)) << static_cast<int>(MubbleState());
    RecordProperty("mubbleTutorialGameSeconds", static_cast<int>(Time::Now() - mubbleStart));
    EXPECT_FALSE(IsShowing("Grab a Mubble"));
    EXPECT_FALSE(Scene::FindByName("ArrowGuide/Arrow"));

    // Restarting before the log is read brings errors from shutting down and loading into the
    // check as well.
    game->Restart();
    EXPECT_EQ(log.Lines(Log::Level::Error), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(, FirstRun, BothControls(), ControlsName);

TEST_P(FirstHatching, PlaysBesideTheListOfEggsAndSoDoLaterOnes)
{
    ASSERT_TRUE(Reaches(*game, WaitForHatchedPet));
    ExpectTheHatchingInView(*game);
    ASSERT_EQ(Stage(), SelectPetSlot);

    // An egg that grew where the open list stands, opened from it.
    game->Click("EggsButton");
    game->Wait(0.6);
    const Rect list = OnScreen(*GameDriver::Named("HatchList").Get<RectTransform>());
    const Vec3 middle = Scene::Find<EggPen>()->PlacementCenter();
    std::optional<Vec3> behind;
    // Tries the pen in steps of 0.5, 21 by 19 spots, and stops both loops at the first that fits.
    for (float x = -5; x <= 5 && !behind; x += 0.5f) {
        for (float z = -4.5f; z <= 4.5f && !behind; z += 0.5f) {
            const Vec3 spot = middle + Vec3(x, 0, z);
            const Vec3 pixel = Camera::Main()->WorldToScreenPoint(spot + WorldUp * 1.4f);
            // The point 1.4 above the ground must lie at least 60 pixels inside the list on each
            // side, so that something standing there is well covered and not just touched by the
            // edge.
            if (pixel.z > 0 && list.Contains(Vec2(pixel) - Vec2(60)) && list.Contains(Vec2(pixel) + Vec2(60)))
                behind = spot;
        }
    }
    ASSERT_TRUE(behind) << "the list hides none of the pen";
    Plant(Assets::Require<EggCatalog>(EggCatalog::AssetName).eggs.front(), 0, behind);
    game->Wait(0.2);
    game->Click("EggHatchRow_1/Open");
    ExpectTheHatchingInView(*game);
}

INSTANTIATE_TEST_SUITE_P(, FirstHatching, ThreeScreens(), ScreenName);

TEST_F(EggTutorial, GoesOnAfterARestartAtEveryStage)
{
    // A stolen egg is not saved, windows start closed, and the inventory starts with something in the hands.
    const std::pair<EggTutorialStage, EggTutorialStage> resumes[] = {
        {FindEgg, FindEgg},
        {CarryEggToSafeZone, FindEgg},
        {GoToPenEntrance, GoToPenEntrance},
        {SelectEggSlot, PlaceEggInPen},
        {PlaceEggInPen, PlaceEggInPen},
        {WaitForEgg, WaitForEgg},
        {OpenHatchPanel, OpenHatchPanel},
        {OpenReadyEgg, OpenHatchPanel},
        {WaitForHatchedPet, OpenHatchPanel},
        {SelectPetSlot, PlacePetInPen},
        {PlacePetInPen, PlacePetInPen},
        {WaitForCash, WaitForCash},
        {BuyTreadmill, BuyTreadmill},
        {GoToTreadmill, GoToTreadmill},
        {Completed, Completed},
    };
    // One game runs through the whole table. After each restart, play goes on from the resumed
    // stage, so a row that falls back, such as CarryEggToSafeZone to FindEgg, also has that
    // stretch played a second time.
    for (const auto& [saved, resumed] : resumes) {
        ASSERT_TRUE(Reaches(*game, saved)) << NameOf(saved) << " not reached from " << NameOf(Stage());
        game->Restart();
        // Compared by name, so that a failure prints words instead of numbers.
        EXPECT_EQ(NameOf(Stage()), NameOf(resumed)) << "saved at " << NameOf(saved);
    }
}

TEST_F(EggTutorial, FallsBackWhenThePlayerLeavesThePath)
{
    // Standing still with the egg gets the player caught.
    ASSERT_TRUE(Reaches(*game, CarryEggToSafeZone));
    // FindEgg comes back by itself, with no input, within 15 seconds.
    EXPECT_TRUE(game->WaitUntil([] { return Stage() == FindEgg; }, 15));
    EXPECT_FALSE(IsShowing("hold E"));

    ASSERT_TRUE(Reaches(*game, PlaceEggInPen));
    SkipToNightfall(*game);
    game->Wait(0.4);
    EXPECT_EQ(Stage(), SelectEggSlot);

    // With the pet lost to the night, another planted egg is hatched in its place.
    ASSERT_TRUE(Reaches(*game, PlacePetInPen));
    // Planted before the night, so that the tutorial has an egg to turn to when the pet is gone.
    Plant(Assets::Require<EggCatalog>(EggCatalog::AssetName).eggs.front(), 1);
    SkipToNightfall(*game);
    game->Wait(1);
    EXPECT_TRUE(PetCollection::Instance()->Pets().empty());
    EXPECT_EQ(Stage(), WaitForHatchedPet);
    ASSERT_TRUE(Reaches(*game, OpenHatchPanel, 12));

    // With that one sold, the cash has to come from elsewhere.
    ASSERT_TRUE(Reaches(*game, SelectPetSlot));
    game->Teleport(GameDriver::Named("SellShop/BasicZoneYellow").Position());
    game->Wait(1);
    game->Click("SellInventoryInteractionPanel/Interaction", 1.6);
    EXPECT_TRUE(PetCollection::Instance()->Pets().empty());
    ASSERT_TRUE(Reaches(*game, WaitForCash, 13));
    // The amount waited for is 500, and 499.9 shows that the cash is not rounded up to it.
    CashManager::Instance()->SetCash(499.9);
    EXPECT_EQ(Stage(), WaitForCash);
    CashManager::Instance()->SetCash(500);
    EXPECT_TRUE(Reaches(*game, Completed));
}

TEST_F(EggTutorial, KnowsItsOwnEggAmongOthers)
{
    ASSERT_TRUE(Reaches(*game, PlaceEggInPen));
    const EggDefinition& kind = *EggCarryController::Instance()->HeldEgg();
    // This egg of the same kind goes in before the tutorial's own and another after it. The right
    // one is then in the middle, so neither its kind nor being first or last gives it away.
    Plant(kind, 1);
    ASSERT_TRUE(Reaches(*game, WaitForEgg));
    Plant(kind, 100);

    // The second round repeats the checks after a restart, so the mark on the egg must have been
    // saved too.
    for (int run = 0; run < 2; ++run) {
        const auto eggs = Scene::Find<EggPen>()->PlacedEggs();
        ASSERT_EQ(eggs.size(), 3U);
        EXPECT_EQ(Stage(), WaitForEgg);
        // The tutorial's own egg has a short wait, unlike the 100 seconds of the one planted last.
        EXPECT_LE(eggs[1]->RemainingSeconds(), 3);
        for (std::size_t i = 0; i < eggs.size(); ++i)
            EXPECT_EQ(IEggTutorialProgress::Current()->IsFirstHatchEgg(eggs[i]), i == 1) << i;
        game->Restart();
    }
}

TEST_F(EggTutorial, ASavedStageIsBroughtInLineWithWhatThePlayerHas)
{
    // One that stands and follows nothing is not written again.
    RestartWithSaved(*game, EggTutorialManager::StageKey, static_cast<int>(WaitForCash));
    EXPECT_EQ(Stage(), WaitForCash);
    EXPECT_FALSE(TovaskSDK::Prefs().HasKey("egg_tutorial_egg_slot_v1"));

    // Plain numbers, so that a negative one can be tried too. Nothing is given to the player
    // between the rows, which makes the saved number their one difference.
    const std::pair<int, EggTutorialStage> withNothing[] = {
        {-3, FindEgg}, {4, FindEgg}, {6, WaitForCash}, {12, WaitForCash}, {20, WaitForHatchedPet}};
    for (const auto& [saved, resumed] : withNothing) {
        RestartWithSaved(*game, EggTutorialManager::StageKey, saved);
        EXPECT_EQ(NameOf(Stage()), NameOf(resumed)) << saved;
    }

    // With the treadmill unlocked, even a saved 0 leads to GoToTreadmill: what the player owns
    // outweighs the saved stage.
    ASSERT_TRUE(Scene::Find<TreadmillUpgradePanel>()->TryUnlock());
    RestartWithSaved(*game, EggTutorialManager::StageKey, 0);
    EXPECT_EQ(Stage(), GoToTreadmill);
}

TEST_F(EggTutorial, OneThatTheSceneLacksFindsItsOwnWayAndBuildsAFinger)
{
    ASSERT_TRUE(Reaches(*game, GoToPenEntrance));
    EggTutorialManager::Instance()->DestroyComponent();
    // The step lets the removal take effect, and the arrow must go with its manager.
    game->Step();
    EXPECT_FALSE(Scene::FindByName("ArrowGuide/Arrow"));
    // The new manager takes up the stage where the old one stood, not the first.
    EggTutorialManager::EnsureRuntimeInstance();
    EXPECT_EQ(Stage(), GoToPenEntrance);
    ASSERT_TRUE(Reaches(*game, PlaceEggInPen));
    game->Wait(1);

    const Vec3 spot = Scene::Find<EggPen>()->PlacementCenter() + Vec3(0, 0.25f, 0);
    const Image& finger = *GameDriver::Named("PenPlacementTutorialFinger").Get<Image>();
    EXPECT_TRUE(finger.IsShown());
    // A finger that took the pointer would catch the very tap it asks for, and the pen below would
    // not get it.
    EXPECT_FALSE(finger.pointerTarget);
    // The finger must be within 2 pixels of where the camera shows the middle of the pen, a little
    // above the ground.
    EXPECT_LT(Length(finger.Rectangle().CenterOnScreen().value() - Vec2(Camera::Main()->WorldToScreenPoint(spot))), 2);
}

TEST_F(MubbleTutorial, LeadsBackToAMubbleUntilOneHasEarnedEnough)
{
    using State = TutorialState;

    // As a wave does.
    ASSERT_TRUE(Reaches(*game, State::GoToBase));
    PlayerMubbleCarrier::Instance()->Drop();
    game->Step();
    EXPECT_EQ(MubbleState(), State::GoToMubble);

    // One that is only put away can still be placed. It is put away past the safe line, where no wave can take the
    // one taken out again before it is placed.
    ASSERT_TRUE(Newcomer(*game).PlayUntil(
        [] { return MubbleState() == State::GoToBase && GameDriver::Player().Position().z < 0; }, 120));
    // Stored first and dropped second: the hands end up empty, as after the drop above, but the
    // inventory still has the Mubble, so the stage stays.
    PlayerMubbleCarrier::Instance()->StoreTransitInInventory();
    PlayerMubbleCarrier::Instance()->Drop();
    game->Step();
    EXPECT_EQ(MubbleState(), State::GoToBase);
    // Takes the stored Mubble back into the hands, so that the play below can go on to place it.
    game->Press(Key::Digit3);

    // A slot that is emptied earns nothing to collect.
    ASSERT_TRUE(Reaches(*game, State::GoToCollectZone));
    // Every slot is emptied, as a Mubble left in one would go on earning.
    for (BaseSlot* slot : Scene::FindAll<BaseSlot>())
        slot->Clear();
    game->Step();
    EXPECT_EQ(MubbleState(), State::GoToMubble);

    ASSERT_TRUE(Reaches(*game, State::GoToCollectZone));
    // From a cash of 0 the tutorial goes back for another Mubble, while from the 233 set further
    // down it moves on to the speed shop. What counts is the cash held, not the mere act of
    // collecting.
    CashManager::Instance()->SetCash(0);
    ASSERT_TRUE(Reaches(*game, State::GoToMubble, 20));

    ASSERT_TRUE(Reaches(*game, State::GoToCollectZone));
    // Restarts at this state and at the next one show that the Mubble tutorial also resumes from
    // its save.
    game->Restart();
    game->Step();
    CashManager::Instance()->SetCash(233);
    ASSERT_TRUE(Reaches(*game, State::GoToSpeedShop, 30));
    game->Restart();
    game->Step();
    EXPECT_TRUE(Reaches(*game, State::Completed, 30));
}

TEST_F(MubbleTutorial, AnUnknownSavedStateLeavesItIdle)
{
    RestartWithSaved(*game, TutorialArrowManager::SaveKey, 7);
    game->Wait(0.1);
    // Compared as a number, since 7 is meant to be no named state. It must be left as it was and
    // not be turned into a known one.
    EXPECT_EQ(static_cast<int>(MubbleState()), 7);
    EXPECT_FALSE(Scene::FindByName("ArrowGuide/Arrow"));
    EXPECT_FALSE(IsShowing("Grab a Mubble"));
}
