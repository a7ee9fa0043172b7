/*
 * Copies the ad units out of their resource and picks the test or the production id at each
 * lookup. Trimming happens in that lookup, so the fields keep the text as it was written.
 */
#include "services/ads/ad_mob_configuration.hpp"

#include "engine/core/data.hpp"
#include "services/text/blanks.hpp"

namespace {

/// Trimmed, and so empty for a blank id.
std::string Normalize(std::string_view adUnitId)
{
    return std::string(Trim(adUnitId));
}

} // namespace

AdMobConfiguration AdMobConfiguration::Read(const Data& data)
{
    AdMobConfiguration configuration;
    data.ReadInto("useTestAds", configuration.useTestAds);
    data.ReadInto("androidBannerAdUnitId", configuration.androidBannerAdUnitId);
    data.ReadInto("androidInterstitialAdUnitId", configuration.androidInterstitialAdUnitId);
    data.ReadInto("androidRewardedAdUnitId", configuration.androidRewardedAdUnitId);
    data.ReadInto("testBannerAdUnitId", configuration.testBannerAdUnitId);
    data.ReadInto("testInterstitialAdUnitId", configuration.testInterstitialAdUnitId);
    data.ReadInto("testRewardedAdUnitId", configuration.testRewardedAdUnitId);
    return configuration;
}

std::string AdMobConfiguration::Resolve(std::string_view testId, std::string_view productionId) const
{
    // A blank test id is not replaced by the production one: it comes back empty, and
    // GoogleAdsService then refuses to start ads.
    return Normalize(useTestAds ? testId : productionId);
}
