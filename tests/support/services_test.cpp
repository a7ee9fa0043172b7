/*
 * Fakes the ad SDK and sets up the services around it. FakeAdsSdk answers a load at once and keeps
 * the ad; showing the ad stores its reward callback, which EndAd later calls, or skips, before it
 * sends the closing notice.
 */
#include "tests/support/services_test.hpp"

#include "services/ads/google_ads_service.hpp"
#include "services/analytics/firebase_revenue_reporter.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/shared/player_lookup.hpp"
#include "services/shared/vendor_sdks.hpp"
#include "services/text/game_localization.hpp"

void FakeAd::Show(std::function<void()> rewardEarned)
{
    // Throws before the reward is stored, so a first show that fails leaves EndAd no ad to end.
    if (throwsOnShow)
        throw std::runtime_error("no screen");
    reward = std::move(rewardEarned);
}

void FakeAdsSdk::LoadRewarded(const std::string& /*adUnitId*/, Loaded done)
{
    // With an error set, no ad is created or kept, and `done` gets null with the error.
    done(loadError ? nullptr : loaded.emplace_back(std::make_shared<FakeAd>()), loadError);
}

ServicesTest::ServicesTest()
{
    application.atRegistration.emplace_back([this] {
        FirebaseRevenueReporter::ResetStaticState();
        GoogleAdsService::ResetStaticState();
        // Without a fake from the test, the vendors stay as they are.
        if (ads) {
            Vendors().ads = ads;
            Vendors().consent = ads;
        }
    });
    application.beforeScene.emplace_back(GameLocalization::Initialize);
    application.beforeScene.emplace_back(FirebaseRevenueReporter::Bootstrap);
    application.beforeScene.emplace_back(GoogleAdsService::Bootstrap);
}

bool ServicesTest::WaitForAd()
{
    return RunUntil(GoogleAdsService::IsRewardedReady, 0.25);
}

void ServicesTest::WatchAd()
{
    EndAd(true);
}

void ServicesTest::SkipAd()
{
    EndAd(false);
}

Object& ServicesTest::AddTaggedPlayer(Vec3 position)
{
    Object& player = Object::Create("Player");
    player.SetTag(std::string(PlayerLookup::DefaultTag));
    player.SetPosition(position);
    return player;
}

InteractionPanel& ServicesTest::AddMainPrompt()
{
    return InteractionPanel::Create();
}

void ServicesTest::HoldPromptKey(Key key)
{
    // The key is down for 1.6 of the 2.4 that this runs, so a prompt must need no longer hold.
    Run(0.4);
    host.Send(KeyChange{key, true});
    Run(1.6);
    host.Send(KeyChange{key, false});
    Run(0.4);
}

void ServicesTest::EndAd(bool rewarded)
{
    // A failed assertion returns from here, before the ad is dereferenced, but the calling test
    // goes on.
    ASSERT_TRUE(!ads->loaded.empty() && ads->loaded.back()->reward) << "No ad is on screen.";
    const FakeAd& ad = *ads->loaded.back();
    if (rewarded)
        ad.reward();
    ad.notices.closed();
    Step();
}
