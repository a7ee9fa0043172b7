#pragma once

#include "services/ads/ads_sdk.hpp"

/// Stands in for an ads SDK. Its ad is a card that says it is a placeholder, rewards after three seconds and earns
/// nothing. As under a real full-screen ad, the game stands still meanwhile.
class LocalAds final : public IAdsSdk {
public:
    void Initialize(Initialized initialized) override { initialized(true); }
    void LoadRewarded(const std::string& adUnitId, Loaded loaded) override;
};
