/*
 * Plays the home area by both kinds of controls: buying speed, a treadmill and trails, training,
 * rebirth, and losing and regaining focus. Progress is judged by the texts on the counters and by
 * the distance covered in a timed run, so a purchase has to show in how the player moves. The last
 * fixture sends raw touches, one per frame, to move, turn and jump together.
 */
#include "engine/audio/audio_listener.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "player/character/camera_orbit.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/speed/speed_manager.hpp"
#include "player/trails/trail_manager.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"
#include "services/text/game_localization.hpp"
#include "tests/support/journey_test.hpp"

namespace {

const std::string& Shown(std::string_view label)
{
    // A reference to the label's own text, which changes along with it. Copy it to compare an
    // earlier value with a later one.
    return GameDriver::Named(label).Get<Text>()->text;
}

class Home : public JourneyByEitherControls {
protected:
    static constexpr Vec3 Avenue{0, 0, -21.5f};

    /// Metres in one second at full speed, up the avenue.
    float MeasureRun()
    {
        game->Walk(Avenue);
        Vec3 from;
        // The thirty frames below zero are a run-up to full speed. The starting point is taken at
        // frame 0, so just the sixty frames after it count.
        for (int frame = -30; frame < 60; ++frame) {
            if (frame == 0)
                from = game->Player().Position();
            game->Steer(WorldForward);
            game->Step();
        }
        game->Steer({});
        return Distance(from, game->Player().Position());
    }

    void Visit(std::string_view spot)
    {
        game->Walk(game->Named(spot).Position(), 1.5f);
        game->Wait(0.5);
    }

    void StepOnTreadmill()
    {
        const auto isRunning = [] { return ThirdPersonController::Instance()->IsLockedOnTreadmill(); };
        game->Walk(game->Named("Treadmill").Position(), 0.25f, isRunning);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // its next line.
        ASSERT_TRUE(isRunning());
    }
};

TEST_P(Home, BuysSpeedAndATreadmillTrainsAndKeepsItAll)
{
    EXPECT_EQ(Shown("CashCounter/Value"), "$400");
    const float firstRun = MeasureRun();

    Visit("SpeedShopSpot");
    game->Click("BuySpeed1");
    EXPECT_EQ(Shown("SpeedCounter/Value"), "21");

    game->Walk(Avenue);
    // Turns the view toward the treadmill's board. Touch turns 30 degrees for 100 pixels, as the
    // three-finger test below measures, so 300 pixels make a quarter turn; the mouse is given a
    // longer drag.
    game->Drag({game->IsTouch() ? -300 : -450, 0});
    game->Click("TreadmillUnlock");
    EXPECT_EQ(Shown("CashCounter/Value"), "$67");

    StepOnTreadmill();
    game->Wait(20.5);
    EXPECT_TRUE(IsShowing("+0.1"));
    Jump(*game);
    EXPECT_EQ(Shown("SpeedCounter/Value"), "31");
    const float trainedRun = MeasureRun();
    EXPECT_GT(trainedRun, firstRun * 1.05f);
    EXPECT_FALSE(IsShowing("Jump to get off"));

    game->Restart();
    EXPECT_EQ(Shown("CashCounter/Value"), "$67");
    EXPECT_EQ(Shown("SpeedCounter/Value"), "31");
    game->Walk({0, 0, -10});
    EXPECT_NEAR(MeasureRun(), trainedRun, 0.05);
    game->Walk(Avenue);
    StepOnTreadmill();
}

/// The words on the treadmill board's button, which the tutorial points at when it says to buy the treadmill, read at
/// their full size in every language and whatever they say: the treadmill's price, a level's and the last level's word.
using TreadmillBoard = JourneyTest;

TEST_F(TreadmillBoard, KeepsItsButtonsWordsAtTheirFullSize)
{
    TreadmillUpgradePanel& panel = *Scene::Find<TreadmillUpgradePanel>();
    CashManager::Instance()->Add(1e15);
    const auto expectFullSize = [&](const Text& words, std::string_view state) {
        for (int language = 0; language < GameLanguageCount; ++language) {
            GameLocalization::SetLanguage(static_cast<GameLanguage>(language));
            game->Step();
            EXPECT_EQ(words.Layout().fontSize, words.fontSize) << state << ": " << words.text;
            EXPECT_FALSE(words.Overflows()) << state << ": " << words.text;
        }
    };
    expectFullSize(*panel._unlockPriceText, "to unlock");
    ASSERT_TRUE(panel.TryUnlock());
    while (!panel.IsMaxLevel()) {
        expectFullSize(*panel._priceText, "the next level");
        // ASSERT rather than EXPECT, because a purchase that fails would leave the level unchanged
        // and the loop would not end.
        ASSERT_TRUE(panel.TryPurchaseForCash());
    }
    expectFullSize(*panel._priceText, "the last level");
}

TEST_P(Home, RichPlayerBuysTheLastTrailSlowsDownAndIsReborn)
{
    CashManager::Instance()->SetCash(1e12);
    SpeedManager::Instance()->AddSpeedFree(5000);
    game->Teleport(game->Named("TrailShopSpot").Position());
    game->Wait(0.5);
    // Scrolls the last trail into the window's visible part, so that its button can be clicked.
    game->Named("TrailShopWindow/Body").Get<ScrollView>()->Reveal(*game->Named("Trail_galaxy").Get<RectTransform>());
    game->Click("Trail_galaxy/Buy");
    EXPECT_EQ(Shown("Trail_galaxy/Equip/Text"), "Unequip");
    EXPECT_GT(TrailManager::Instance()->TreadmillSpeedMultiplier(), 1);
    game->Click("TrailShopClose");
    game->Wait(0.5);

    game->Click("SettingsButton");
    game->Wait(0.5);
    game->Click("SlowModeButton");
    EXPECT_EQ(ThirdPersonController::Instance()->MoveSpeed(), 7);
    game->Click("SettingsClose");

    game->Click("RebirthButton");
    game->Wait(0.5);
    game->Click("RebirthConfirm");
    EXPECT_EQ(Shown("SpeedCounter/Value"), "20");
    EXPECT_EQ(Shown("RebirthButton/Text"), "1.5x");
}

TEST_P(Home, StandsStillAndDeafOutOfFocusOrInTheBackground)
{
    // The first pair spells out its type and the second takes it over. Both ways of leaving have
    // to pass the same checks.
    for (const auto& [away, back] :
         {std::pair{AppNotice::FocusLost, AppNotice::FocusGained}, {AppNotice::Paused, AppNotice::Resumed}}) {
        const Vec3 start = game->Player().Position();
        const std::string clock = Shown("DayClock/Time");
        game->Notify(away);
        game->Steer(WorldForward);
        game->Wait(2);
        game->Steer({});
        game->Click("EggsButton");

        EXPECT_EQ(game->Player().Position(), start);
        EXPECT_EQ(Shown("DayClock/Time"), clock);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(AudioListener::IsPaused());
        EXPECT_FALSE(IsShowing("Growing Eggs")) << "a press went through";

        game->Notify(back);
        // The same click that did nothing while away now opens the window, so the earlier silence
        // came from the lost focus and not from the button.
        game->Click("EggsButton");
        game->Wait(0.5);
        EXPECT_TRUE(IsShowing("Growing Eggs"));
        EXPECT_EQ(std::tuple(Time::Scale(), AudioListener::Volume(), AudioListener::IsPaused()),
                  std::tuple(1.0f, 1.0f, false));
        // The second round expects no window after its ignored click, so this one has to be closed
        // first.
        game->Click("HatchListClose");
        game->Wait(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(, Home, BothControls(), ControlsName);

class HomeByTouch : public JourneyTest {
protected:
    HomeByTouch() { options.touch = true; }

    void Touch(int finger, TouchPhase phase, Vec2 pixel)
    {
        game->TheHost().Send(TouchChange{finger, phase, pixel});
        game->Step();
    }
};

TEST_F(HomeByTouch, ThreeFingersMoveTurnAndJumpAtOnce)
{
    const ThirdPersonController& player = *ThirdPersonController::Instance();
    const Vec2 jumpButton = *game->Named("JumpButton").Get<RectTransform>()->CenterOnScreen();
    // Turns the base's size from canvas units, 1080 to the screen's height, into pixels on a
    // screen 720 high. A base 300 wide has a radius of 150 units, which is 100 pixels.
    const float stickRadius = game->Named("Joystick/Base").Get<RectTransform>()->Size().x / 2 * 720 / 1080;

    Touch(0, TouchPhase::Began, {260, 240});
    Touch(0, TouchPhase::Moved, {260, 240 + stickRadius / 2});
    game->Wait(0.3);
    EXPECT_NEAR(player.CurrentMoveSpeed(), player.MoveSpeed() / 2, 0.01);

    Touch(1, TouchPhase::Began, {900, 330});
    Touch(2, TouchPhase::Began, jumpButton);
    // Finger 1 travels from 900 to 1000 in two moves, with the jump tap ending in between. Those
    // 100 pixels are the 30 degrees of yaw expected below.
    Touch(1, TouchPhase::Moved, {950, 330});
    Touch(2, TouchPhase::Ended, jumpButton);
    const Vec3 takeOff = player.Owner().Position();
    Touch(1, TouchPhase::Moved, {1000, 330});
    game->Wait(0.25);

    const Vec3 flown = player.Owner().Position() - takeOff;
    EXPECT_GT(flown.y, 1);
    EXPECT_NEAR(CameraOrbit::Instance()->yaw, 30, 0.01);
    // With x given first, atan2 measures the heading from straight ahead, as yaw does. The stick
    // still points up, so the flight must follow the turned camera.
    EXPECT_NEAR(std::atan2(flown.x, flown.z) * RadiansToDegrees, 30, 2);

    // A tap in the air is not saved up for the landing.
    Touch(2, TouchPhase::Began, jumpButton);
    Touch(2, TouchPhase::Ended, jumpButton);
    // Long enough to land. Had the tap in the air been kept, the player would have jumped again
    // and not be on the ground.
    game->Wait(0.7);
    EXPECT_TRUE(player.IsGrounded());
}

} // namespace
