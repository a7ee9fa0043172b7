/*
 * Checks which analytics events reach the event SDK, in what form and order. Reports are queued
 * until the SDK's dependency check succeeds, and the fake leaves that moment to the test through a
 * promise. Frames then pass the queue on to the fake, which records it. GameAnalytics milestones
 * are judged by the log instead.
 */
#include "services/analytics/firebase_events.hpp"
#include "services/analytics/firebase_revenue_reporter.hpp"
#include "services/analytics/game_analytics.hpp"
#include "services/shared/vendor_sdks.hpp"
#include "tests/support/services_test.hpp"

#include <thread>

namespace {

using Parameters = std::vector<IEventAnalyticsSdk::Parameter>;
using Events = std::vector<std::pair<std::string, Parameters>>;

class FakeEventSdk final : public IEventAnalyticsSdk {
public:
    std::promise<DependencyStatus> check;
    Events sent;

    // Each start gets a fresh promise, so a test can answer the check once per start; a second
    // answer to the same promise would throw.
    std::future<DependencyStatus> CheckDependencies() override { return (check = {}).get_future(); }
    void OpenDefaultApp() override {}
    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string_view name) override { LogEvent(name, {}); }

    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override
    {
        // Lets a test provoke a failure in the middle of the queue.
        if (name == "poison")
            throw std::runtime_error("refused");
        sent.emplace_back(name, Parameters(parameters.begin(), parameters.end()));
    }
};

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest()
    {
        // Runs at each start and installs the same fake, so the recorded events survive a restart
        // of the application.
        application.atRegistration.emplace_back([this] { Vendors().events = sdk; });
    }

    // Completes the check, gives the queue time to drain, and hands over the events while emptying
    // the record. Call it at most once per start.
    Events SentOnceReady()
    {
        sdk->check.set_value({true, "Available"});
        Run(0.05);
        return std::exchange(sdk->sent, {});
    }

    std::shared_ptr<FakeEventSdk> sdk = std::make_shared<FakeEventSdk>();
};

constexpr auto& Report = FirebaseRevenueReporter::ReportCustomEvent;

} // namespace

TEST_F(AnalyticsTest, TheQueueKeepsTheNewestUntilTheSdkIsReady)
{
    for (int i = 0; i < 300; ++i)
        Report(std::to_string(i), {});
    Run(0.1);
    EXPECT_TRUE(sdk->sent.empty());
    const Events sent = SentOnceReady();
    // The queue holds 256 of the 300 events. The oldest 44, named 0 to 43, give way, so the first
    // one sent is "44", and a single warning states the total.
    ASSERT_EQ(sent.size(), 256u);
    EXPECT_EQ(sent.front().first, "44");
    EXPECT_EQ(sent.back().first, "299");
    EXPECT_EQ(log.Count("переполнения очереди"), 1);
    EXPECT_TRUE(log.Contains("очереди: 44."));
}

TEST_F(AnalyticsTest, ConvertsParametersAndSurvivesAFailedSend)
{
    Report(" ", {});
    Report("poison", {});
    // The name is trimmed, and parameters with a blank key or no value are left out. Integers
    // widen to 64 bits, floats become doubles and the flag becomes the text "True".
    Report(" kept ", {{"int", 3}, {" ", 1}, {"none", {}}, {"float", 0.5f}, {"text", "t"}, {"flag", true}});
    const Events expected{{"kept", {{"int", std::int64_t{3}}, {"float", 0.5}, {"text", "t"}, {"flag", "True"}}}};
    EXPECT_EQ(SentOnceReady(), expected);
    EXPECT_TRUE(log.Contains("Событие дохода не отправлено: refused"));
}

TEST_F(AnalyticsTest, AFailedCheckSendsNothing)
{
    sdk->check.set_value({false, "UpdateRequired"});
    Report("lost", {});
    Run(0.1);
    // The first check answers with a failure, the second with an exception. The restart provides
    // the promise for the latter.
    Restart();
    sdk->check.set_exception(std::make_exception_ptr(std::runtime_error("no library")));
    Report("lost", {});
    Run(0.1);
    EXPECT_TRUE(sdk->sent.empty());
    EXPECT_TRUE(log.Contains("UpdateRequired") && log.Contains("no library"));
}

TEST_F(AnalyticsTest, OnceOnlyMilestonesOutlastARestartButNotAReset)
{
    const auto play = [] {
        // Two rounds per run show that a milestone is reported once even within one run.
        for (int i = 0; i < 2; ++i) {
            FirebaseEvents::ReportFirstEggTaken();
            FirebaseEvents::ReportGuardComplete(PetArea::CherryBlossom);
            GameAnalytics::ReportGuardPassed(PetArea::Lake);
            GameAnalytics::ReportFirstSpeedShopOpen();
        }
        GameAnalytics::ReportMubblePickup("Blob");
    };
    const Events firstTime{{"unlock_achievement", {{"achievement_id", "first_egg_taken"}}},
                           {"guardComplete", {{"name", "CherryBlossom"}}}};
    play();
    EXPECT_EQ(SentOnceReady(), firstTime);
    // The mark that blocks a repeat is an ordinary preference, with one key for each area.
    EXPECT_EQ(TovaskSDK::Prefs().GetInt("firebase_guard_complete_CherryBlossom", 0), 1);
    Restart();
    play();
    EXPECT_TRUE(SentOnceReady().empty());
    EXPECT_TRUE(log.Contains("pick_up_mubble: count=1, name=Blob"));

    Restart();
    GameAnalytics::ResetAnalyticsData();
    play();
    EXPECT_EQ(SentOnceReady(), firstTime);
    // One line comes from the first run and one from the run after the reset, as the log covers
    // all three. The pickup count likewise starts from 0 again, after the 1 of the second run.
    for (const char* line : {"guard_passed: guard=Lake", "first_speed_shop_open", "pick_up_mubble: count=0"})
        EXPECT_EQ(log.Count(line), 2) << line;
}

TEST_F(AnalyticsTest, PurchasesCarryTheirParameters)
{
    // A blank trail name is reported as "unknown", and other names lose their outer spaces.
    FirebaseEvents::ReportTrailBuy(" ");
    FirebaseEvents::ReportTrailBuy(" gold ");
    FirebaseEvents::ReportTreadmillPurchased(12.5);
    const Events expected{
        {"trailBuy", {{"nameTrail", "unknown"}}},
        {"trailBuy", {{"nameTrail", "gold"}}},
        {"spend_virtual_currency", {{"virtual_currency_name", "cash"}, {"item_name", "treadmill"}, {"value", 12.5}}}};
    EXPECT_EQ(SentOnceReady(), expected);
    EXPECT_TRUE(log.Contains("spend_virtual_currency: virtual_currency_name=cash, item_name=treadmill, value=12.5"));
}

TEST_F(AnalyticsTest, EventsFromOtherThreadsAreSentInOrderOrCountedAsLost)
{
    constexpr int Reporters = 4;
    constexpr int EventsEach = 2000;
    // Every warning from here on is read as a loss count, so earlier ones have to go.
    log.Clear();
    std::atomic<int> finished = 0;
    std::vector<std::jthread> threads;
    // Readiness also arrives from another thread, at an unpredictable point among the reports, so
    // some events may overflow the queue.
    threads.emplace_back([this] { sdk->check.set_value({true, "Available"}); });
    for (int reporter = 0; reporter < Reporters; ++reporter) {
        threads.emplace_back([&finished, reporter] {
            for (int i = 1; i <= EventsEach; ++i)
                Report(std::to_string(reporter), {{"i", i}});
            ++finished;
        });
    }
    while (finished < Reporters || sdk->sent.empty())
        Step();
    Step();

    std::map<std::string, std::int64_t> latest;
    for (const auto& [reporter, parameters] : sdk->sent) {
        const auto number = std::get<std::int64_t>(parameters.at(0).value);
        // Gaps are allowed but no step back: the exchange returns the reporter's previous number,
        // which is 0 at first, while events count from 1.
        EXPECT_GT(number, std::exchange(latest[reporter], number));
    }
    std::ptrdiff_t lost = 0;
    for (const std::string& warning : log.Lines(Log::Level::Warning))
        lost += std::stoi(warning.substr(warning.rfind(' ')));
    EXPECT_EQ(std::ssize(sdk->sent) + lost, Reporters * EventsEach);
}
