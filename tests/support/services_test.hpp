#pragma once

#include "services/ads/ads_sdk.hpp"
#include "services/ads/consent_sdk.hpp"
#include "tests/support/sdk_test.hpp"

class InteractionPanel;

/// An ad whose notices the test sends.
class FakeAd final : public IRewardedAd {
public:
    Notices notices;
    std::function<void()> reward;
    bool throwsOnShow = false;
    bool destroyed = false;

    void Listen(Notices listeners) override { notices = std::move(listeners); }
    bool CanShow() const override { return !destroyed; }
    void Show(std::function<void()> rewardEarned) override;
    void Destroy() override { destroyed = true; }
};

/// The ads and consent SDKs in one. It answers at once, as its fields say.
class FakeAdsSdk final : public IAdsSdk, public IConsentSdk {
public:
    bool allowsAds = true;
    bool initializes = true;
    std::optional<std::string> consentError;
    std::optional<std::string> loadError;
    /// Every ad loaded so far.
    std::vector<std::shared_ptr<FakeAd>> loaded;

    void UpdateConsentInformation(Completion updated) override { updated(consentError); }
    void LoadAndShowFormIfRequired(Completion dismissed) override { dismissed(std::nullopt); }
    void ShowPrivacyOptionsForm(Completion dismissed) override { dismissed(consentError); }
    bool CanRequestAds() const override { return allowsAds; }
    bool IsPrivacyOptionsRequired() const override { return false; }
    void Initialize(Initialized initialized) override { initialized(initializes); }
    void LoadRewarded(const std::string& adUnitId, Loaded done) override;
};

/// A running engine with the platform SDK, localization, analytics, and ads that the test controls.
class ServicesTest : public SdkTest {
protected:
    ServicesTest();

    /// Runs the few frames that consent, initialisation and loading take. False if no ad becomes ready.
    bool WaitForAd();
    /// End the ad that is on screen, with and without its reward, and run a frame.
    void WatchAd();
    void SkipAd();

    /// An empty object with the player's tag.
    static Object& AddTaggedPlayer(Vec3 position = {});
    /// The main prompt, as the game has it.
    static InteractionPanel& AddMainPrompt();
    /// Lets a prompt appear, holds its key, and runs until it has acted.
    void HoldPromptKey(Key key = Key::E);

    std::shared_ptr<FakeAdsSdk> ads = std::make_shared<FakeAdsSdk>();

private:
    void EndAd(bool rewarded);
};
