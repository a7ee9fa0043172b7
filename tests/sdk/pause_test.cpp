/*
 * Follows a pause from its reason to its effect on time, sound and input. Reasons come from
 * application notices, from the web page through JSCallbacks, or from ad events, and the pause
 * template freezes the game while at least one remains. State gathers the three values that a
 * freeze changes, so a test can compare them with Running or Frozen in one step. The ad test
 * builds its own template on a separate bus.
 */
#include "engine/audio/audio_listener.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/event_system.hpp"
#include "sdk/audio/audio.hpp"
#include "sdk/pause/default_pause_template.hpp"
#include "sdk/web/js_callbacks.hpp"
#include "tests/support/sdk_test.hpp"

#include <gmock/gmock.h>

namespace {

class PauseTest : public SdkTest {
protected:
    // The frame after the notice lets its effect take hold before the test looks at the state.
    void Notify(AppNotice notice)
    {
        host.Send(notice);
        Step();
    }

    static EventSystem& AddEventSystem() { return Object::Create("EventSystem").Add<EventSystem>(); }
    /// The time scale, the volume and whether sound is paused.
    static auto State() { return std::tuple(Time::Scale(), AudioListener::Volume(), AudioListener::IsPaused()); }

    static constexpr std::tuple Running{1.0f, 1.0f, false};
    static constexpr std::tuple Frozen{0.0f, 0.0f, true};
};

TEST_F(PauseTest, TheGameThawsOnlyWhenTheLastReasonIsGone)
{
    log.Clear();
    // Regaining focus does not thaw the game, because the application is still paused. The sources
    // go 1, 2, 1 and, with Resumed, 0.
    for (const AppNotice notice : {AppNotice::FocusLost, AppNotice::Paused, AppNotice::FocusGained}) {
        Notify(notice);
        EXPECT_EQ(State(), Frozen);
    }
    Notify(AppNotice::Resumed);

    EXPECT_EQ(State(), Running);
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre("DefaultPauseTemplate: Pause True by ApplicationFocus, there are 1 sources.",
                                     "DefaultPauseTemplate: Pause True by ApplicationPause, there are 2 sources.",
                                     "DefaultPauseTemplate: Pause False by ApplicationFocus, there are 1 sources.",
                                     "DefaultPauseTemplate: Pause False by ApplicationPause, there are 0 sources."));
}

TEST_F(PauseTest, EachEventSystemGetsItsOwnFlagBack)
{
    EventSystem& on = AddEventSystem();
    EventSystem& off = AddEventSystem();
    EventSystem& doomed = AddEventSystem();
    // This one is off before the pause, so a thaw that simply enabled every event system would be
    // wrong for it.
    off.SetEnabled(false);

    Notify(AppNotice::FocusLost);
    EXPECT_FALSE(on.IsEnabled());
    // One system is added and another destroyed while the game is frozen. The thaw has to leave
    // the first as it is and pass over the second.
    EventSystem& late = AddEventSystem();
    doomed.Owner().Destroy();
    // A second reason comes and goes during the same pause. It must neither switch off the late
    // system nor overwrite the flags remembered from the first freeze.
    Notify(AppNotice::Paused);
    Notify(AppNotice::Resumed);
    EXPECT_TRUE(late.IsEnabled());
    Notify(AppNotice::FocusGained);

    EXPECT_TRUE(on.IsEnabled());
    EXPECT_FALSE(off.IsEnabled());
    EXPECT_TRUE(late.IsEnabled());
}

TEST_F(PauseTest, WishesApplyAtOnceOrAtTheThawAndDirectWritesAreForgotten)
{
    TovaskSDK::Time().SetScale(0.5f);
    TovaskSDK::Audio().SetVolume(0.25f);
    EXPECT_EQ(State(), std::tuple(0.5f, 0.25f, false));
    EXPECT_TRUE(log.Contains("EngineTimeScale: Time scale set to 0.5."));

    // This write goes past the SDK, so it is not remembered as a wish: the thaw returns to 0.25,
    // the last volume set through the SDK.
    AudioListener::SetVolume(0.75f);
    Notify(AppNotice::FocusLost);
    // Wishes made during the pause leave the frozen state alone and take effect together at the
    // thaw.
    TovaskSDK::Time().SetScale(2);
    TovaskSDK::Audio().SetPause(true);
    EXPECT_EQ(State(), Frozen);
    Notify(AppNotice::FocusGained);
    EXPECT_EQ(State(), std::tuple(2.0f, 0.25f, true));
}

TEST_F(PauseTest, AWebPageCanPauseAndItsReasonsAreNotCounted)
{
    JSCallbacks& page = *Scene::Find<JSCallbacks>();
    page.OnWebDocumentPause("True");
    // A reason is either present or not, so one False undoes two Trues. Taking away an external
    // pause that was never set changes nothing.
    page.OnWebDocumentPause("True");
    page.OnExternalPause("False");
    // The value must match True or False exactly, capitals included. Other text throws and leaves
    // the pause as it was.
    EXPECT_THAT(
        [&] { page.OnWebDocumentPause("FALSE"); },
        testing::ThrowsMessage<std::invalid_argument>("OnWebDocumentPause received unknown eventValue: FALSE."));
    EXPECT_EQ(State(), Frozen);

    page.OnWebDocumentPause("False");
    EXPECT_EQ(State(), Running);
}

TEST_F(PauseTest, ARewardedAdPausesFromItsBeginningToItsEnd)
{
    EventAggregator bus;
    DefaultPauseTemplate coordinator;
    coordinator.Initialize(bus);

    for (const AdsMasterEvent& end : {AdsMasterEvent::rewardedClose, AdsMasterEvent::rewardedError}) {
        // Asking for an ad does not pause, nor does the beginning of a preroll; only the rewarded
        // ad's own beginning does.
        bus.Publish(AdsMasterEvent::invokeRewarded);
        bus.Publish(AdsMasterEvent{EventSource::Preroll, EventType::Begin});
        EXPECT_EQ(State(), Running);
        bus.Publish(AdsMasterEvent::rewardedBegin);
        EXPECT_EQ(State(), Frozen);
        // An error ends the pause just as closing does, so a failed ad cannot leave the game
        // frozen.
        bus.Publish(end);
        EXPECT_EQ(State(), Running);
    }
}

} // namespace
