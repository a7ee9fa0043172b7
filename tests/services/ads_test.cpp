/*
 * Plays rewarded ads through GoogleAdsService and counts the reward and refusal callbacks. AdsTest
 * drives a fake SDK whose notices the tests raise by hand, in the wrong order or from other
 * threads if need be; the service queues them, and they take effect in the next Step().
 * LocalAdsTest runs without the fake and clicks the buttons of the consent form and the
 * placeholder ad.
 */
#include "engine/core/assets.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "services/ads/ad_mob_configuration.hpp"
#include "services/ads/google_ads_service.hpp"
#include "services/analytics/app_metrica_initializer.hpp"
#include "tests/support/services_test.hpp"

#include <thread>

namespace {

class AdsTest : public ServicesTest {
protected:
    // Gives the service both callbacks and returns whether an ad went up. With no ad to show, the
    // refusal callback runs as well.
    bool Show()
    {
        return GoogleAdsService::ShowRewarded([this] { ++rewards; }, [this] { ++refusals; });
    }

    // Returns the fake that was loaded last. The fixture's list keeps it after the service has
    // destroyed the ad, so tests can still raise late notices on it.
    FakeAd& ShowNextAd()
    {
        EXPECT_TRUE(WaitForAd() && Show());
        return *ads->loaded.back();
    }

    int rewards = 0;
    int refusals = 0;
};

/// With the stand-ins that the game ships.
class LocalAdsTest : public AdsTest {
protected:
    LocalAdsTest()
    {
        // Must happen in the constructor, before the application starts and looks for an SDK.
        ads = nullptr;
        application.beforeScene.emplace_back(AppMetricaInitializer::Initialize);
    }

    // A failed ASSERT leaves only this function, so the calling test continues without the click.
    static void Click(std::string_view name)
    {
        const Object* button = Scene::FindByName(name);
        ASSERT_TRUE(button) << name;
        button->Get<Button>()->Click();
    }
};

} // namespace

TEST_F(AdsTest, RewardsOnceAndOnlyForTheAdOnScreen)
{
    FakeAd& watched = ShowNextAd();
    EXPECT_FALSE(Show());
    watched.reward();
    EXPECT_EQ(rewards, 0) << "notices wait for the frame";
    // WatchAd() brings a reward notice of its own, so this ad has reported two by now, and only
    // one may count.
    WatchAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(watched.destroyed);

    FakeAd& skipped = ShowNextAd();
    SkipAd();
    skipped.reward();
    ShowNextAd();
    // The skipped ad speaks up while its successor is on screen. It must neither earn a reward nor
    // close the new ad, which WatchAd() below still completes.
    skipped.reward();
    skipped.notices.closed();
    Step();
    EXPECT_EQ(rewards, 1);
    WatchAd();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(refusals, 1);
}

TEST_F(AdsTest, AnAdThatFailsToShowIsUnavailableAndReplaced)
{
    FakeAd& failing = ShowNextAd();
    failing.notices.failedToShow("busy");
    // The repeated notice must not add a second refusal. A new ad is then loaded without being
    // asked for.
    failing.notices.failedToShow("busy");
    ASSERT_TRUE(WaitForAd());
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(log.Contains("Rewarded не открылся: busy"));

    // An exception from the SDK's show call ends as an ordinary refusal.
    ads->loaded.back()->throwsOnShow = true;
    EXPECT_FALSE(Show());
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(WaitForAd());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, AFailedLoadIsRetriedOnlyOnRequest)
{
    // A failed consent request does not prevent the load, which is attempted and fails once.
    ads->consentError = "offline";
    ads->loadError = "no fill";
    Restart();
    Run(1);
    EXPECT_EQ(log.Count("Rewarded не загрузился: no fill"), 1);
    ads->loadError.reset();
    // Waiting does not retry, even though loading would work by now. The refused Show() is the
    // request that starts the next load.
    EXPECT_FALSE(WaitForAd());
    EXPECT_FALSE(Show());
    EXPECT_TRUE(WaitForAd());
}

TEST_F(AdsTest, StaysOffWithoutConsentIdsOrAnSdk)
{
    const auto name = AdMobConfiguration::ResourceName;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Реклама не запрошена", [&] { ads->allowsAds = false; }},
        {"не инициализирован", [&] { ads->initializes = false; }},
        {"Не найден", [&] { Assets::Withhold<AdMobConfiguration>(name); }},
        {"Не заполнены",
         [&] {
             Assets::Provide(name, AdMobConfiguration{false, "a", " ", "c", "x", "y", "z"});
         }},
    };
    // Adds one slot that each case overwrites, so the causes do not pile up over the restarts.
    application.atRegistration.emplace_back();
    for (const auto& [message, cause] : cases) {
        *ads = {};
        application.atRegistration.back() = cause;
        Restart();
        // Being joined by ||, the three calls all run only while each gives false. The single
        // Show() accounts for the one refusal, which the exchange also resets for the next case.
        EXPECT_FALSE(WaitForAd() || Show() || WaitForAd()) << message;
        EXPECT_EQ(std::exchange(refusals, 0), 1);
        EXPECT_TRUE(log.Contains(message)) << message;
        EXPECT_TRUE(ads->loaded.empty());
    }
}

TEST_F(AdsTest, ReportsOnlySoundRevenueAndOnlyToAnActivatedSdk)
{
    const auto& paid = ShowNextAd().notices.paid;
    // Revenue reported before activation is dropped and not sent later.
    paid(AdValue{5, "USD"});
    Step();
    AppMetricaInitializer::Initialize();
    // A missing value, a negative amount and a missing currency are ignored; zero is a valid
    // amount, so exactly one line remains.
    paid(std::nullopt);
    paid(AdValue{-1, "USD"});
    paid(AdValue{5, ""});
    paid(AdValue{0, "EUR", AdValue::Precision::Precise});
    Step();
    EXPECT_EQ(log.Count("[LocalAdRevenue]"), 1);
    EXPECT_TRUE(log.Contains("micros=0 currency=EUR type=Rewarded unit=local/rewarded precision=Precise"));
}

TEST_F(AdsTest, AThrowingActionSparesTheRestAndANestedOneWaitsAFrame)
{
    expectsExceptions = true;
    std::string order;
    GoogleAdsService::RunOnMainThread({});
    // The throwing action comes first and still lets the one behind it run in the same frame. The
    // action it queued waits for the following frame, giving "a" and then "ab".
    GoogleAdsService::RunOnMainThread([&] {
        GoogleAdsService::RunOnMainThread([&] { order += 'b'; });
        throw std::runtime_error("broken reward");
    });
    GoogleAdsService::RunOnMainThread([&] { order += 'a'; });
    Step();
    EXPECT_EQ(order, "a");
    Step();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(CaughtExceptionCount(), 1);
}

TEST_F(AdsTest, NoticesFromOtherThreadsRunInOrderOnTheMainOne)
{
    constexpr int ActionsEach = 2000;
    const auto mainThread = std::this_thread::get_id();
    const FakeAd& ad = ShowNextAd();
    std::array<int, 4> received{};
    std::atomic<std::size_t> finished = 0;

    std::vector<std::jthread> senders;
    senders.reserve(received.size());
    for (int& count : received) {
        senders.emplace_back([&] {
            for (int i = 0; i < ActionsEach; ++i) {
                // The counters are touched only by actions on the main thread and need no lock.
                // Comparing with i proves that each sender's actions keep their order.
                GoogleAdsService::RunOnMainThread([&count, i, mainThread] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(count++, i);
                });
            }
            ad.notices.paid(AdValue{1, "USD"});
            // All four threads report a reward and a close for the same ad, which must add up to
            // one reward.
            ad.reward();
            ad.notices.closed();
            ++finished;
        });
    }
    while (finished < received.size())
        Step();
    // The last notices may arrive after the loop's final frame has taken its queue, so one more
    // frame is needed.
    Step();
    EXPECT_EQ(std::ranges::count(received, ActionsEach), std::ssize(received));
    EXPECT_EQ(rewards, 1);
}

TEST_F(LocalAdsTest, ConsentIsAskedOnceAndARefusalIsRemembered)
{
    EXPECT_FALSE(WaitForAd());
    Click("ConsentDecline");
    EXPECT_FALSE(WaitForAd());
    Restart();
    EXPECT_FALSE(WaitForAd());
    EXPECT_FALSE(Scene::FindByName("ConsentAccept"));

    // The privacy options bring the form back after the stored refusal, and the new answer is
    // remembered over the restart in its turn.
    GoogleAdsService::ShowPrivacyOptions();
    Click("ConsentAccept");
    Restart();
    EXPECT_TRUE(WaitForAd());
}

TEST_F(LocalAdsTest, ThePlaceholderHoldsTheGameAndRewardsUnlessClosedEarly)
{
    Run(0.1);
    Click("ConsentAccept");
    ASSERT_TRUE(WaitForAd() && Show());
    // The placeholder lasts 3 seconds: closing at 2.9 earns nothing, while 3.1 on the next one
    // does. Game time stands still meanwhile.
    Run(2.9);
    EXPECT_EQ(Time::Delta(), 0);
    Click("AdClose");
    ASSERT_TRUE(WaitForAd() && Show());
    EXPECT_EQ(rewards, 0);

    Run(3.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scene::FindByName("AdClose"));
    // Both ads report revenue, including the one closed early.
    EXPECT_EQ(log.Count("micros=0 "), 2);
    EXPECT_FALSE(log.Contains(Assets::Require<AppMetricaConfiguration>("AppMetricaConfiguration").apiKey));
}

TEST_F(LocalAdsTest, APauseUnderThePlaceholderCountsForNothingAndLetsNoGameTimePass)
{
    Run(0.1);
    Click("ConsentAccept");
    for (const auto& [leave, comeBack] :
         {std::pair{AppNotice::FocusLost, AppNotice::FocusGained}, {AppNotice::Paused, AppNotice::Resumed}}) {
        rewards = 0;
        ASSERT_TRUE(WaitForAd() && Show());
        const double shownAt = Time::Now();
        host.Send(leave);
        Run(5);
        host.Send(comeBack);
        // The 5 seconds away are not counted: 2.9 seconds after the return there is no reward yet,
        // and a further 0.2 passes the limit of 3.
        Run(2.9);
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(Time::Now(), shownAt);

        Run(0.2);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}
