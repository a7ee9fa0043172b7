#pragma once

#include <string>
#include <string_view>

class Data;

/// The ad units. Only rewarded ads are shown, but ads stay off unless all three ids are filled in.
struct AdMobConfiguration {
    static constexpr std::string_view ResourceName = "AdMobConfiguration";

    /// Puts the ads SDK's test units in the place of the production ones.
    bool useTestAds = true;
    std::string androidBannerAdUnitId;
    std::string androidInterstitialAdUnitId;
    std::string androidRewardedAdUnitId;
    std::string testBannerAdUnitId;
    std::string testInterstitialAdUnitId;
    std::string testRewardedAdUnitId;

    static AdMobConfiguration Read(const Data& data);

    bool UseTestAds() const { return useTestAds; }
    std::string BannerAdUnitId() const { return Resolve(testBannerAdUnitId, androidBannerAdUnitId); }
    std::string InterstitialAdUnitId() const { return Resolve(testInterstitialAdUnitId, androidInterstitialAdUnitId); }
    std::string RewardedAdUnitId() const { return Resolve(testRewardedAdUnitId, androidRewardedAdUnitId); }

private:
    /// The test or the production id, as the switch says.
    std::string Resolve(std::string_view testId, std::string_view productionId) const;
};
