/*
 * Tests the overlay that stands in for ads and pauses while the game runs in the editor. Rig joins
 * an overlay to a private bus: a test publishes master events, the overlay shows or hides its
 * modules, and AdsListener records the platform events that come back. On a device the same
 * overlay has to stay silent. Layout is checked through rectangles worked out for a 1080 by 1920
 * screen.
 */
#include "engine/core/assets.hpp"
#include "sdk/core/event_dispatcher.hpp"
#include "sdk/events/platform_events.hpp"
#include "sdk/overlay/overlay_minimal.hpp"
#include "sdk/overlay/overlay_screens.hpp"
#include "sdk/overlay/responsive_values.hpp"
#include "sdk/settings/runtime_assets.hpp"
#include "tests/support/engine_test.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

const RuntimeAssets& ShippedAssets()
{
    return Assets::Require<RuntimeAssets>("TovaskSDK/RuntimeAssets");
}

struct AdsListener final : ScopedSubscriber<AdsPlatformEvent> {
    using ScopedSubscriber::ScopedSubscriber;
    void OnEvent(const AdsPlatformEvent& event) override { heard.push_back(event.eventType); }

    std::vector<EventType> heard;
};

/// An overlay on a bus of its own.
struct Rig {
    // The order of the members matters: the listener and the overlay are built on the bus and the
    // relay, so these come first and are destroyed last.
    EventAggregator bus;
    EventDispatcher relay;
    AdsListener ads{bus};
    OverlayMinimal overlay{bus, relay, ShippedAssets()};

    // The background can be resolved on a device as well as in the editor, so this works in both.
    // An empty set of sources is published as the end of the pause.
    bool IsDimmedBy(const std::set<EventSource>& sources)
    {
        bus.Publish(PauseMasterEvent{!sources.empty(), sources});
        return overlay.Modules().Resolve<ShadowBackground>().Visible;
    }
};

class OverlayTest : public EngineTest {
protected:
    void RestartInEditor()
    {
        // Both facts are set before the restart. A Rig has to be made after it, or it would be
        // built for a device.
        host.facts.isEditor = true;
        host.screenSize = {1080, 1920};
        Restart();
    }

    // Areas measure y down from the top, while Tap measures it up from the bottom. For the area
    // {140, 1210, 800, 200} the tap lands at x = 540 and y = 1920 - 1210 - 100 = 610. The height
    // is fixed, so this fits only the screen set by RestartInEditor.
    void TapMiddleOf(const Immediate::Area& area) { Tap({area.x + area.width / 2, 1920 - area.y - area.height / 2}); }
};

TEST_F(OverlayTest, MetricsFollowTheTighterSideOfTheScreen)
{
    // At 1080 by 1920 the content is 800 wide. A 720 by 1280 screen scales by 2/3, so the left
    // edge is (720 - 533.3) / 2 = 93.3. At 2160 by 1920 the height allows no growth, and the edge
    // is (2160 - 800) / 2 = 680.
    const ResponsiveValues small{720, 1280};
    EXPECT_EQ(std::tuple(small.defaultPadding, small.defaultFontSize, small.headerFontSize), std::tuple(16, 37, 50));
    EXPECT_NEAR(small.baseLeft, 93.3, 0.05);
    EXPECT_EQ((ResponsiveValues{2160, 1920}.baseLeft), 680);
}

TEST_F(OverlayTest, ShowsNothingOnADevice)
{
    Rig rig;
    rig.bus.Publish(AdsMasterEvent::invokeRewarded);

    EXPECT_FALSE(rig.IsDimmedBy({EventSource::ExternalPause}));
    EXPECT_THAT(rig.ads.heard, testing::IsEmpty());
    // The pop-up is not even registered on a device, so asking for it throws.
    EXPECT_THROW(rig.overlay.Modules().Resolve<PopupRewarded>(), std::logic_error);
}

TEST_F(OverlayTest, InTheEditorDimsForEveryPauseButTheApplicationsOwn)
{
    RestartInEditor();
    Rig rig;

    // One source of the application's own is enough to keep the screen bright, even beside an
    // external pause.
    EXPECT_FALSE(rig.IsDimmedBy({EventSource::ApplicationFocus, EventSource::ExternalPause}));
    EXPECT_TRUE(rig.IsDimmedBy({EventSource::ExternalPause}));
    EXPECT_FALSE(rig.IsDimmedBy({}));
}

TEST_F(OverlayTest, InTheEditorAPopUpStandsInForARewardedAd)
{
    RestartInEditor();
    Rig rig;
    const PopupRewarded& popup = rig.overlay.Modules().Resolve<PopupRewarded>();
    // The pop-up has no text until a language event arrives, so the label also shows that the
    // event was heard.
    EXPECT_EQ(popup.secondButton.text, "");
    rig.bus.Publish(LanguageMasterEvent{LanguageType::German});
    Step();
    EXPECT_EQ(popup.secondButton.text, "Abbrechen");
    EXPECT_EQ(popup.secondButton.rect, (Immediate::Area{140, 1210, 800, 200}));

    for (const OverlayElement* button : {&popup.firstButton, &popup.secondButton}) {
        rig.bus.Publish(AdsMasterEvent::invokeRewarded);
        TapMiddleOf(button->rect);
        // The second tap hits the same place after the pop-up has closed and must add no event.
        // The first button gives Begin, Success and Close; the second leaves out Success, so no
        // reward is given.
        TapMiddleOf(button->rect);
    }
    EXPECT_THAT(rig.ads.heard, ElementsAre(EventType::Begin, EventType::Success, EventType::Close, EventType::Begin,
                                           EventType::Close));
}

TEST_F(OverlayTest, TheOtherScreensHaveTheirTextsAndPlaces)
{
    PopupRewardedError popup(ShippedAssets());
    MessageLoadingAds loading(ShippedAssets());
    Step(0.25);
    // These modules are built without an overlay, so the test itself passes them the screen size
    // and the language.
    for (OverlayModule* module : std::initializer_list<OverlayModule*>{&popup, &loading}) {
        module->Recalculate({1080, 1920});
        module->Localize(LanguageType::French);
    }

    EXPECT_EQ(popup.button.text, "Prendre la récompense");
    EXPECT_EQ(popup.button.style.fontSize, 55);
    // Message and button are centred as one block: it runs from 635 to 1285 with a gap of 50
    // between them, and its middle is 960, half the screen's height.
    EXPECT_EQ(popup.message.rect, (Immediate::Area{140, 635, 800, 400}));
    EXPECT_EQ(popup.button.rect, (Immediate::Area{140, 1085, 800, 200}));
    EXPECT_EQ(loading.circleRect, (Immediate::Area{490, 1015, 100, 100}));
    EXPECT_FLOAT_EQ(loading.rotationAngle, 1);
}

} // namespace
