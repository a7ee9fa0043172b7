/*
 * Checks the SDK's service modules through the TovaskSDK entry points, with the host standing in
 * for the device and the log and stored text as evidence. Tests of start-up behaviour change the
 * host's facts or the stored text first and then restart. Those of the web page call JSCallbacks
 * directly, as the page would, and watch which waiting requests are answered. The rewards template
 * is tested alone on a bus of its own.
 */
#include "engine/core/assets.hpp"
#include "sdk/ads/ads.hpp"
#include "sdk/ads/rewards_template.hpp"
#include "sdk/audio/audio.hpp"
#include "sdk/device/device.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/platform/player.hpp"
#include "sdk/settings/runtime_settings.hpp"
#include "sdk/socials/socials.hpp"
#include "sdk/web/js_callbacks.hpp"
#include "tests/support/sdk_test.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST_F(SdkTest, TheLanguageIsTheDevicesUntilOneIsSet)
{
    host.facts.language = "uk";
    Restart();
    EXPECT_EQ(TovaskSDK::Language().Current(), LanguageType::Ukrainian);

    // Setting a language also stores it, and after the restart the stored value wins over the
    // device's Ukrainian.
    TovaskSDK::Language().SetCurrent(LanguageType::Spanish);
    Restart();
    EXPECT_EQ(TovaskSDK::Language().Current(), LanguageType::Spanish);
    EXPECT_EQ(StoredText(), R"({"Unknown-language-current":"MzQ="})");
    // The set and the restart together leave one such line, so a language read back from storage
    // is not reported as newly set.
    EXPECT_EQ(log.Count("EngineLanguage: Language set to Spanish."), 1);
}

TEST_F(SdkTest, AnUnknownStoredLanguageIsEnglishAndADamagedOneIsTheDevices)
{
    host.facts.language = "de";
    // A value that can be read but names no known language gives English. One that cannot be read,
    // such as text that is not base64 or a bare number in place of a string, counts as not stored,
    // so the device's German is used.
    const std::pair<const char*, LanguageType> cases[] = {
        {R"("Mzk=")", LanguageType::English}, {R"("not base64")", LanguageType::German},
        {R"("e3s=")", LanguageType::German},  {R"("InJ1Ig==")", LanguageType::German},
        {R"("")", LanguageType::German},      {"30", LanguageType::German},
    };
    for (const auto& [stored, language] : cases) {
        // The doubled braces are fmt's escape for single ones; only the inner pair is replaced by
        // the stored value.
        RestartWithStoredText(fmt::format(R"({{"Unknown-language-current":{}}})", stored));
        EXPECT_EQ(TovaskSDK::Language().Current(), language) << stored;
    }
}

TEST_F(SdkTest, TellsTheKindOfDevice)
{
    // The model matters only on iOS, where it separates iPad from iPhone. The Mac row carries the
    // model iPad and is still a computer, and a platform that is not known gives Unknown.
    const std::tuple<const char*, const char*, DeviceType> cases[] = {
        {"iOS", "iPad13,1", DeviceType::Mobile_IPad},   {"iOS", "iPhone15,2", DeviceType::Mobile_IPhone},
        {"Mac OS X", "iPad", DeviceType::Computer_Mac}, {"Windows", "PC", DeviceType::Computer_Windows},
        {"Haiku", "PC", DeviceType::Unknown},
    };
    for (const auto& [platform, model, type] : cases) {
        host.facts = {.platform = platform, .model = model};
        Restart();
        EXPECT_EQ(TovaskSDK::Device().Type(), type) << platform;
    }
}

TEST_F(SdkTest, TheLocalDateNamesTheTrueInstantInAnyZone)
{
    // The extra 900 milliseconds must be dropped, not rounded up. Five hours behind UTC, the local
    // count is 1,900,000,000 - 18,000 = 1,899,982,000, and ToUnixSeconds adds the offset back.
    host.now = UtcTime(std::chrono::milliseconds(1'900'000'000'900));
    host.utcOffset = std::chrono::hours(-5);

    EXPECT_EQ(TovaskSDK::Time().CurrentDate().localSeconds, 1'900'000'000 - 5 * 3600);
    EXPECT_EQ(TovaskSDK::Time().CurrentDate().ToUnixSeconds(), 1'900'000'000);
}

TEST_F(SdkTest, TheAudioAndCursorSettersRecordTheirWish)
{
    // Lines from start-up are cleared so that the exact list below holds only what the setters
    // write.
    log.Clear();
    TovaskSDK::Audio().SetVolume(0.25f);
    TovaskSDK::Audio().SetPause(true);
    TovaskSDK::Device().SetCursorVisible(false);
    TovaskSDK::Device().SetCursorLock(CursorLockMode::Locked);

    EXPECT_EQ(TovaskSDK::Audio().Volume(), 0.25f);
    EXPECT_TRUE(TovaskSDK::Audio().Pause());
    EXPECT_FALSE(TovaskSDK::Device().CursorVisible());
    EXPECT_EQ(TovaskSDK::Device().CursorLock(), CursorLockMode::Locked);
    // The cursor's wishes go out without a line.
    EXPECT_THAT(log.Lines(),
                ElementsAre("EngineAudio: Audio volume set to 0.25.", "EngineAudio: Audio pause set to True."));
}

TEST_F(SdkTest, InTheEditorTheRuntimeSettingsAnswer)
{
    RuntimeSettings settings;
    settings.LanguageType = LanguageType::Korean;
    settings.EditorDeviceIsMobile = true;
    // The lambda holds the settings by reference and runs at each registration, so a later change
    // to them takes effect with the next Restart. It has to be added before the first one.
    application.atRegistration.emplace_back([&] { Assets::Provide(RuntimeSettings::AssetName, settings); });
    host.facts.isEditor = true;
    Restart();

    EXPECT_TRUE(TovaskSDK::Device().IsMobile());
    EXPECT_TRUE(log.Contains("<color=white><b>TovaskSDK</b></color>: Language is Korean."));
    // The language in the settings is only the starting value; one set by the game replaces it in
    // the editor too.
    TovaskSDK::Language().SetCurrent(LanguageType::Polish);
    EXPECT_EQ(TovaskSDK::Language().Current(), LanguageType::Polish);

    // With EditorLogger off the call still goes through but writes nothing. The log is cleared
    // after the restart so that only this call is judged.
    settings.EditorLogger = false;
    Restart();
    log.Clear();
    TovaskSDK::Analytics().GameIsReady();
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(SdkTest, ServicesWithoutABackendLogAndRefuse)
{
    int refusals = 0;
    // Each request must end in its refusal callback. The other callbacks are given as never, which
    // fails the test if one of them is run.
    const auto refused = [&] { ++refusals; };
    const auto never = [] { ADD_FAILURE(); };
    log.Clear();

    TovaskSDK::Analytics().GameIsReady();
    TovaskSDK::Analytics().Report("level", EventStatus::Complete);
    TovaskSDK::Ads().InvokeRewarded("coins", refused, never);
    TovaskSDK::Ads().InvokeRewarded(never, refused, never, "gems");
    TovaskSDK::Player().InvokeAuthorization(never, refused);
    // Empty callbacks are allowed: the request is logged like the one before and nothing is
    // called.
    TovaskSDK::Player().InvokeAuthorization({}, {});
    TovaskSDK::Device().OpenURL("https://example.com");
    TovaskSDK::Socials().SetScore("best", 12);

    // Two rewarded ads and one authorization were refused. The score is stored although there is
    // no backend, and it leaves no line in the log.
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(StoredText(), R"({"best":12})");
    EXPECT_THAT(host.openedUrls, ElementsAre("https://example.com"));
    EXPECT_THAT(log.Lines(), ElementsAre("DecoyGameReady: GameIsReady called.",
                                         "DecoyEventsReporter: Report level with status Complete called.",
                                         "DecoyAds: InvokeRewarded switch(coins) called.",
                                         "DecoyAds: InvokeRewarded action(gems) called.",
                                         "DecoyPlayer: InvokeAuthorization is called.",
                                         "DecoyPlayer: InvokeAuthorization is called.",
                                         "EngineDeviceBrowser: Open URL https://example.com."));
}

TEST_F(SdkTest, AScoreFromThePageAnswersEveryWaitingRequestNewestFirst)
{
    JSCallbacks& page = *Scene::Find<JSCallbacks>();
    std::vector<int> answers;
    TovaskSDK::Socials().GetScore("best", [&](int score) { answers.push_back(score); });
    // A request without a callback may wait among the others and must not break the delivery.
    TovaskSDK::Socials().GetScore("best", {});
    TovaskSDK::Socials().GetScore("best", [&](int score) { answers.push_back(-score); });

    // An error neither answers the waiting requests nor drops them. The 7 then reaches them from
    // the last to the first, giving -7 before 7, and empties the list, so the 8 finds nobody.
    page.ScorePlatformEvent("Error");
    page.ScorePlatformEvent(7);
    page.ScorePlatformEvent(8);
    EXPECT_THAT(answers, ElementsAre(-7, 7));
}

TEST_F(SdkTest, AScoreTableFromThePageIsParsedAndAMalformedOneFailsItsSender)
{
    JSCallbacks& page = *Scene::Find<JSCallbacks>();
    std::string answers;
    const auto onTable = [&](const IScoreTable& table) {
        answers += fmt::format("{} rows, {} has {};", table.Count(), table[1].name, table[1].score);
        // An index outside the table throws and does not read past the rows.
        EXPECT_THROW(table[-1], std::out_of_range);
    };
    TovaskSDK::Socials().GetScoreTable("best", 3, true, 1, onTable, [&] { answers += "error;"; });

    // The malformed text throws back to the page's call and runs neither callback, so the request
    // is still waiting for the two events that follow.
    EXPECT_ANY_THROW(page.ScoreTablePlatformEvent("{}"));
    page.ScoreTablePlatformEvent("Error");
    // The table still arrives after an error was reported. Fields may be absent, as in the first
    // row, or null, as the picture is in the second.
    page.ScoreTablePlatformEvent(R"([{"position":1}, {"name":"Ann","position":2,"score":40,"pictureURL":null}])");
    EXPECT_EQ(answers, "error;2 rows, Ann has 40;");
}

TEST(RewardsTemplate, RunsTheActionOfAKnownTagOnly)
{
    EventAggregator bus;
    DefaultRewardsTemplate rewards;
    rewards.Initialize(bus);
    int coins = 0;
    rewards.Actions()["coins"] = [&] { coins += 10; };

    // Only the action stored under the tag runs. An unknown tag throws and leaves the count at 10.
    rewards.GiveReward("coins");
    EXPECT_THAT([&] { rewards.GiveReward("gems"); },
                testing::ThrowsMessage<std::out_of_range>("There is no (gems) in rewards template."));
    EXPECT_EQ(coins, 10);
}

} // namespace
