/*
 * Starts the SDK under various host facts and content files, then judges it mainly by its log
 * lines and by whether its accessors answer or throw. The first fixture's application brings the
 * SDK up during its own start, so those tests quit or restart it to set the scene. SdkSettingsTest
 * writes its files first and then calls Bootstrap::Initialize() itself. In both, an SDK that is
 * not running must refuse use with one fixed message.
 */
#include "engine/core/time.hpp"
#include "sdk/settings/platform_mapping.hpp"
#include "sdk/startup/bootstrap_factory.hpp"
#include "tests/sdk/scratch_content.hpp"
#include "tests/support/sdk_test.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// The matcher calls what it is given, so tests pass the accessor itself, such as TovaskSDK::Prefs,
// and not its result.
const auto RefusesUse = ThrowsMessage<std::logic_error>("TovaskSDK must be initialized before use.");

TEST_F(SdkTest, LogsTheStartUpLinesInOrder)
{
    Quit();
    log.Clear();
    // The facts have to be in place before Start(), which reads them: "ru" leads to Russian, and
    // mobile with "Android" to Mobile_Android, while the platform line stays Unknown.
    host.facts = {.isMobile = true, .language = "ru", .platform = "Android"};
    Start();

    // The match covers the whole log, so an additional, missing or moved line fails the test.
    EXPECT_THAT(log.Lines(), testing::ElementsAreArray({
                                 "TovaskSDK: Logger by Engine.",
                                 "TovaskSDK: Version is 3.19.12+merge4.",
                                 "TovaskSDK: Audio by Engine.",
                                 "TovaskSDK: TimeScale by Engine.",
                                 "TovaskSDK: DateTime by Engine.",
                                 "TovaskSDK: PauseEvents by Engine.",
                                 "BootstrapFactory: Custom pause template not found.",
                                 "TovaskSDK: GameReady by None.",
                                 "TovaskSDK: EventsReporter by None.",
                                 "TovaskSDK: GameplayReporter by None.",
                                 "TovaskSDK: DeviceInfo by Engine.",
                                 "TovaskSDK: DeviceCursor by Engine.",
                                 "TovaskSDK: DeviceBrowser by Engine.",
                                 "TovaskSDK: Device is Mobile_Android.",
                                 "TovaskSDK: Device mobile is True.",
                                 "TovaskSDK: Prefs by Engine.",
                                 "TovaskSDK: Flags by None.",
                                 "TovaskSDK: Platform by None.",
                                 "TovaskSDK: Platform is Unknown.",
                                 "TovaskSDK: Language by Engine.",
                                 "TovaskSDK: Language is Russian.",
                                 "TovaskSDK: Player by None.",
                                 "TovaskSDK: Socials by None.",
                                 "TovaskSDK: Ads by None.",
                                 "BootstrapFactory: Custom rewards template not found.",
                                 "TovaskSDK: Addressables by None.",
                                 "TovaskSDK: Broadcasting constructor success.",
                             }));
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 2u);
    // Starting alone must not create a store.
    EXPECT_FALSE(Preferences::Has("json-data"));
}

TEST_F(SdkTest, ServesFromItsHookUntilItsRelayIsDestroyed)
{
    // This hook runs before the SDK has been set up, so access is still refused here.
    application.atRegistration.emplace_back([] { EXPECT_THAT(TovaskSDK::Device, RefusesUse); });
    Restart();
    EXPECT_THAT(Bootstrap::Initialize, ThrowsMessage<std::logic_error>("TovaskSDK instance already exists!"));
    // A null argument is reported as such even while an instance is running.
    EXPECT_THROW(TovaskSDK::Initialize(nullptr, PlatformMapping()), std::invalid_argument);
    // Loading an empty scene shows that the SDK's objects outlive a scene change.
    LoadScene([] {});
    EXPECT_TRUE(Scene::FindByName("JSCallbacks"));
    TovaskSDK::Prefs().SetInt("last", 1, true);

    log.Clear();
    // The relay's destruction takes the SDK down within the next frame. The value written earlier
    // stays in storage.
    Scene::FindByName("EngineCallbackProxy")->Destroy();
    Step();
    EXPECT_THAT(log.Lines(), ElementsAre("TovaskSDK: OnDestroy."));
    EXPECT_THAT(TovaskSDK::Prefs, RefusesUse);
    EXPECT_EQ(StoredText(), R"({"last":1})");
}

/// The engine runs, and each test starts the SDK itself on settings of its own.
class SdkSettingsTest : public EngineTest {
protected:
    // Takes the profiles as comma-separated JSON objects and puts them between the brackets. The
    // text is a format string, so braces meant for the JSON are doubled.
    void WriteProfiles(std::string_view profiles) const
    {
        content.Write("TovaskSDK/RuntimeAssets.json", fmt::format(R"({{"platformProfiles": [{}],
            "DefaultPauseTemplate": {{"template": "DefaultPauseTemplate"}},
            "DefaultRewardsTemplate": {{"template": "DefaultRewardsTemplate"}}}})",
                                                                  profiles));
    }

    ScratchContent content{application};
};

TEST_F(SdkSettingsTest, TakesTheAndroidProfileAndItsOverridesByName)
{
    // The matching profile comes second, so it is found by its PlatformType and not its position.
    // It names a logger because the checks below read the log, which stays silent without one.
    WriteProfiles(R"({"PlatformType": "Web_Generic"},
                     {"PlatformType": "Android_Generic", "LoggerProvider": "Engine", "PrefsProvider": "Playdeck"})");
    // Overrides carry the platform as a prefix: AndroidAdsProvider supplies the Ads provider,
    // which the profile itself leaves out.
    content.Write("TovaskSDK/BootstrapSettings.json", R"({"RuntimeAssets": "TovaskSDK/RuntimeAssets",
        "AndroidAdsProvider": "IronSource", "AndroidEventsReporterProvider": "Adjust"})");
    Bootstrap::Initialize();

    for (const char* line : {"Prefs by Playdeck.", "Ads by IronSource.", "EventsReporter by Adjust."})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(SdkSettingsTest, AProfileWithoutLoggerOrPauseNoticesIsSilentAndNeverPauses)
{
    WriteProfiles(R"({"PlatformType": "Web_Generic"})");
    // Without this settings file the lost focus below must leave the time scale at 1.
    content.Remove("TovaskSDK/RuntimeSettings.json");
    Bootstrap::Initialize();
    TovaskSDK::Analytics().GameIsReady();
    host.Send(AppNotice::FocusLost);
    Step();

    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SdkSettingsTest, PrefersCustomTemplates)
{
    // The presence of the two files is enough to turn the "not found" lines of a normal start into
    // "load success". The rewards file lists nothing, hence 0 products.
    content.Write("TovaskSDK/OurPause.json", R"({"template": "DefaultPauseTemplate"})");
    content.Write("TovaskSDK/OurRewards.json", R"({"template": "DefaultRewardsTemplate"})");
    Bootstrap::Initialize();

    EXPECT_THAT(log.Lines(), testing::IsSupersetOf({"BootstrapFactory: Custom pause template load success.",
                                                    "BootstrapFactory: Custom rewards template load success.",
                                                    "BootstrapFactory: Custom rewards template contains 0 products."}));
}

TEST_F(SdkSettingsTest, BrokenSettingsLeaveTheSdkDown)
{
    // No profile at all, a provider name that does not exist, and a profile without any entries.
    for (const char* assets : {R"({"platformProfiles": []})", R"({"platformProfiles": [{"AdsProvider": "Nobody"}]})",
                               R"({"platformProfiles": [{}]})"}) {
        content.Write("TovaskSDK/RuntimeAssets.json", assets);
        Restart();
        EXPECT_ANY_THROW(Bootstrap::Initialize()) << assets;
        // A failed start must leave no half-built instance behind, and the frame after it has to
        // run without the SDK.
        EXPECT_THAT(TovaskSDK::Prefs, RefusesUse);
        Step();
    }
}

} // namespace
