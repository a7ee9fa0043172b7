#pragma once

#include "engine/core/single_instance.hpp"

#include <functional>
#include <optional>

class IRewardedAd;
struct AdMobConfiguration;

/// Asks for consent, starts the ads SDK and keeps one rewarded ad loaded. Whatever the SDKs say, on whatever thread,
/// is acted on in this component's Tick. A refusal or a failed start leaves ads off for the run.
class GoogleAdsService : public Component, public SingleInstance<GoogleAdsService> {
public:
    using Action = std::function<void()>;

    static constexpr int ExecutionOrder = -1000;

    /// The start-up hooks: at registration, and before the scene.
    static void ResetStaticState();
    static void Bootstrap() { EnsureInstance(); }
    static GoogleAdsService& EnsureInstance();

    /// False when no ad could be shown; `onUnavailable` has then run, as it also does if the ad later fails to show.
    /// `onRewarded` runs at most once, and not for an ad closed early. That is frames later: capture Refs, not `this`.
    static bool ShowRewarded(Action onRewarded, Action onUnavailable = {});
    static bool IsRewardedReady();

    static void ShowPrivacyOptions();
    static bool IsPrivacyOptionsRequired();

    /// From any thread. Refs belong to the main thread, so only that thread may put one into the action.
    static void RunOnMainThread(Action action);

private:
    using Ad = std::shared_ptr<IRewardedAd>;
    using Error = std::optional<std::string>;

    void Wake() override;
    void Begin() override;
    void Tick() override;
    void OnDestroyed() override;

    void OnConsentUpdated(Error error);
    void OnConsentFormDismissed(Error error);
    void TryInitializeAfterConsent();
    void InitializeMobileAds();
    void OnMobileAdsInitialized(bool hasStatus);

    void LoadRewarded();
    void OnRewardedLoaded(Ad ad, Error error);
    bool Show(Action onRewarded, Action onUnavailable);
    bool IsOnScreen(const std::weak_ptr<IRewardedAd>& ad) const;
    void GrantReward();
    void FinishRewarded();
    void FailRewarded();

    const AdMobConfiguration* configuration = nullptr;
    Ad rewardedAd;
    Ad showingRewardedAd;
    Action rewardedCallback;
    Action rewardedUnavailableCallback;
    bool mobileAdsInitialized = false;
    bool mobileAdsInitializing = false;
    bool rewardedLoading = false;
};
