/*
 * Takes start-up through consent update, consent form, SDK start and ad load, moving on as the
 * answers come in. Those answers go through one bridge and are handled in Tick, so the state flags
 * need no lock. An ad moves from rewardedAd to showingRewardedAd when it is shown and is destroyed
 * when it closes or fails, after which the next one is requested. The two callbacks of a showing
 * are kept beside it and dropped with it.
 */
#include "services/ads/google_ads_service.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "services/ads/ad_mob_configuration.hpp"
#include "services/ads/main_thread_bridge.hpp"
#include "services/shared/vendor_sdks.hpp"

namespace {

/// Not per run, because other threads reach it.
MainThreadBridge bridge;

/// A callback to hand to an SDK. On whatever thread it is called, it only carries its arguments over to
/// `handler(service, arguments...)` on the main thread.
template <typename Handler>
auto Bridged(Handler handler)
{
    // The service is looked up when the action runs, not when the callback is made, so an answer
    // that finds no service is dropped. The arguments are copied because the SDK's call may have
    // returned by then.
    return [handler](auto... arguments) {
        bridge.Post([=] {
            if (GoogleAdsService* service = GoogleAdsService::Instance())
                std::invoke(handler, *service, arguments...);
        });
    };
}

/// Makes a request of an SDK. False if it threw.
template <typename Request>
bool TryRequest(Request request)
{
    try {
        request();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("[GoogleAds] {}", failure.what());
        return false;
    }
}

void DestroyAd(std::shared_ptr<IRewardedAd>& ad)
{
    if (const auto taken = std::exchange(ad, nullptr))
        taken->Destroy();
}

std::string NameOf(AdValue::Precision precision)
{
    switch (precision) {
    case AdValue::Precision::Estimated: return "Estimated";
    case AdValue::Precision::PublisherProvided: return "PublisherProvided";
    case AdValue::Precision::Precise: return "Precise";
    default: return "Unknown";
    }
}

void ReportAdRevenue(const std::optional<AdValue>& value, const std::string& adUnitId)
{
    IAdRevenueSdk& sdk = *Vendors().adRevenue;
    // Zero passes: the placeholder ad's 0 micros in USD are reported with precision "Unknown" once
    // the SDK is active. A missing value, a negative amount or an empty currency is not.
    if (value && value->micros >= 0 && !value->currencyCode.empty() && sdk.IsActivated())
        sdk.ReportAdRevenue({value->micros, value->currencyCode, "Rewarded", adUnitId, NameOf(value->precision)});
}

} // namespace

void GoogleAdsService::ResetStaticState()
{
    // The bridge outlives a run, so actions left over from one would otherwise be carried out by
    // the next run's service.
    bridge.Clear();
}

GoogleAdsService& GoogleAdsService::EnsureInstance()
{
    GoogleAdsService* service = Instance() ? Instance() : Scene::Find<GoogleAdsService>();
    return service ? *service : Object::Create("[GoogleAdsService]").Add<GoogleAdsService>();
}

bool GoogleAdsService::ShowRewarded(Action onRewarded, Action onUnavailable)
{
    return EnsureInstance().Show(std::move(onRewarded), std::move(onUnavailable));
}

bool GoogleAdsService::IsRewardedReady()
{
    const GoogleAdsService* service = Instance();
    return service && service->rewardedAd && service->rewardedAd->CanShow();
}

void GoogleAdsService::ShowPrivacyOptions()
{
    const auto dismissed = [](GoogleAdsService&, const Error& error) {
        if (error)
            Log::Warning("[GoogleAds] Не удалось открыть настройки приватности: {}", *error);
    };
    TryRequest([&] { Vendors().consent->ShowPrivacyOptionsForm(Bridged(dismissed)); });
}

bool GoogleAdsService::IsPrivacyOptionsRequired()
{
    return Vendors().consent->IsPrivacyOptionsRequired();
}

void GoogleAdsService::RunOnMainThread(Action action)
{
    bridge.Post(std::move(action));
}

void GoogleAdsService::Wake()
{
    if (!ClaimInstance())
        return;
    Owner().MakePersistent();
    configuration = Assets::Load<AdMobConfiguration>(AdMobConfiguration::ResourceName);
    if (!configuration) {
        Log::Error("[GoogleAds] Не найден Assets/Resources/AdMobConfiguration.asset.");
        SetEnabled(false);
    }
}

void GoogleAdsService::Begin()
{
    // If the request throws, no answer can be counted on to carry the chain forward, so the
    // consent already on record decides.
    if (!TryRequest([] { Vendors().consent->UpdateConsentInformation(Bridged(&GoogleAdsService::OnConsentUpdated)); }))
        TryInitializeAfterConsent();
}

void GoogleAdsService::Tick()
{
    bridge.RunPosted();
}

void GoogleAdsService::OnDestroyed()
{
    DestroyAd(rewardedAd);
    DestroyAd(showingRewardedAd);
}

void GoogleAdsService::OnConsentUpdated(Error error)
{
    const auto showForm = [] {
        Vendors().consent->LoadAndShowFormIfRequired(Bridged(&GoogleAdsService::OnConsentFormDismissed));
    };
    if (error)
        Log::Warning("[GoogleAds] Не удалось обновить сведения о согласии: {}", *error);
    if (error || !TryRequest(showForm))
        TryInitializeAfterConsent();
}

void GoogleAdsService::OnConsentFormDismissed(Error error)
{
    if (error)
        Log::Warning("[GoogleAds] Ошибка формы согласия: {}", *error);
    TryInitializeAfterConsent();
}

void GoogleAdsService::TryInitializeAfterConsent()
{
    if (Vendors().consent->CanRequestAds())
        InitializeMobileAds();
    else
        Log::Warning("[GoogleAds] Реклама не запрошена: согласие пользователя не позволяет показывать объявления.");
}

void GoogleAdsService::InitializeMobileAds()
{
    if (mobileAdsInitialized || mobileAdsInitializing)
        return;
    if (configuration->BannerAdUnitId().empty() || configuration->InterstitialAdUnitId().empty() ||
        configuration->RewardedAdUnitId().empty()) {
        Log::Error("[GoogleAds] Не заполнены production Banner/Interstitial/Rewarded Ad Unit ID в AdMobConfiguration.");
        return;
    }
    // LocalAds answers inside Initialize, yet this assignment still comes first: the answer is
    // only posted, and OnMobileAdsInitialized clears the flag in a later Tick. A throw leaves it
    // false.
    mobileAdsInitializing =
        TryRequest([] { Vendors().ads->Initialize(Bridged(&GoogleAdsService::OnMobileAdsInitialized)); });
}

void GoogleAdsService::OnMobileAdsInitialized(bool hasStatus)
{
    mobileAdsInitializing = false;
    if (!hasStatus) {
        Log::Error("[GoogleAds] Рекламный SDK не инициализирован.");
        return;
    }
    mobileAdsInitialized = true;
    LoadRewarded();
    Log::Info("[GoogleAds] Рекламный SDK инициализирован.{}",
              configuration->UseTestAds() ? " Используется тестовая реклама." : "");
}

void GoogleAdsService::LoadRewarded()
{
    // After a failed load nothing retries by itself; the next Show that finds no ad asks again.
    if (!mobileAdsInitialized || rewardedLoading || IsRewardedReady() || showingRewardedAd)
        return;
    rewardedLoading = TryRequest([this] {
        Vendors().ads->LoadRewarded(configuration->RewardedAdUnitId(), Bridged(&GoogleAdsService::OnRewardedLoaded));
    });
}

void GoogleAdsService::OnRewardedLoaded(Ad ad, Error error)
{
    rewardedLoading = false;
    if (error || !ad) {
        Log::Warning("[GoogleAds] Rewarded не загрузился: {}", error.value_or(""));
        return;
    }
    // A held ad that can no longer be shown does not stop LoadRewarded, so the old one may still
    // be here.
    DestroyAd(rewardedAd);
    rewardedAd = std::move(ad);

    const auto paid = [](GoogleAdsService& service, const std::optional<AdValue>& value) {
        ReportAdRevenue(value, service.configuration->RewardedAdUnitId());
    };
    // The ad keeps its notices, so a strong pointer in them would keep the ad alive for good.
    const auto closed = [sender = std::weak_ptr(rewardedAd)](GoogleAdsService& service) {
        if (service.IsOnScreen(sender))
            service.FinishRewarded();
    };
    const auto failed = [sender = std::weak_ptr(rewardedAd)](GoogleAdsService& service, const std::string& reason) {
        Log::Warning("[GoogleAds] Rewarded не открылся: {}", reason);
        if (service.IsOnScreen(sender))
            service.FailRewarded();
    };
    rewardedAd->Listen({Bridged(paid), Bridged(closed), Bridged(failed)});
}

bool GoogleAdsService::Show(Action onRewarded, Action onUnavailable)
{
    if (!IsRewardedReady() || showingRewardedAd) {
        LoadRewarded();
        if (onUnavailable)
            Guarded(onUnavailable);
        return false;
    }

    // Moving the ad out before Show makes IsRewardedReady false, and the filled field turns away a
    // second Show. The notices are matched against it as well, so it must be set before the SDK is
    // called.
    showingRewardedAd = std::exchange(rewardedAd, nullptr);
    rewardedCallback = std::move(onRewarded);
    rewardedUnavailableCallback = std::move(onUnavailable);
    const auto earned = [sender = std::weak_ptr(showingRewardedAd)](GoogleAdsService& service) {
        if (service.IsOnScreen(sender))
            service.GrantReward();
    };
    if (TryRequest([&] { showingRewardedAd->Show(Bridged(earned)); }))
        return true;
    FailRewarded();
    return false;
}

bool GoogleAdsService::IsOnScreen(const std::weak_ptr<IRewardedAd>& ad) const
{
    // Turns away late notices from an earlier ad. Without the first test, an expired sender and an
    // empty field would both be null and count as equal.
    return showingRewardedAd && ad.lock() == showingRewardedAd;
}

void GoogleAdsService::GrantReward()
{
    // Taken out before it runs, so a repeated notice finds nothing to pay. The reward has to be
    // posted before the close, because FinishRewarded drops the callback.
    if (const Action reward = std::exchange(rewardedCallback, nullptr))
        reward();
}

void GoogleAdsService::FinishRewarded()
{
    rewardedCallback = nullptr;
    rewardedUnavailableCallback = nullptr;
    // The ad goes before the reload, since LoadRewarded returns at once while one is on screen.
    DestroyAd(showingRewardedAd);
    LoadRewarded();
}

void GoogleAdsService::FailRewarded()
{
    rewardedCallback = nullptr;
    // The state is cleared before the callback runs, so it may ask for an ad again without meeting
    // the failed one. Guarded keeps a throw from skipping the reload.
    const Action unavailable = std::exchange(rewardedUnavailableCallback, nullptr);
    DestroyAd(showingRewardedAd);
    if (unavailable)
        Guarded(unavailable);
    LoadRewarded();
}
