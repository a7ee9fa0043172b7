/*
 * Implements the SDK's service interfaces with fixed answers, so that game code can call them in
 * the same way where no service exists. Queries return constants or the caller's own default, and
 * commands log, report failure or do nothing. The classes that log derive privately from SdkModule
 * and inherit its constructor, so they are built from a bus that must outlive them. DecoySocials
 * differs: it fills in the platform hooks of SocialsWrapper.
 */
#pragma once

#include "sdk/ads/ads.hpp"
#include "sdk/analytics/analytics.hpp"
#include "sdk/core/sdk_module.hpp"
#include "sdk/logging/logger.hpp"
#include "sdk/pause/pause_events.hpp"
#include "sdk/platform/flags.hpp"
#include "sdk/platform/platform.hpp"
#include "sdk/platform/player.hpp"
#include "sdk/remote/remote.hpp"
#include "sdk/socials/socials_wrapper.hpp"

/// The modules of the services that have no backend on a phone. Each answers "nothing there", and at most logs or
/// calls the caller's failure callback.
namespace vandrel::TovaskGames::DecoyModules {

// IsRewardedReady is constantly false, and the InvokeRewarded overloads agree with it by taking
// the not-ready path.
class DecoyAds final : public IAds, SdkModule {
public:
    using SdkModule::SdkModule;

    bool IsAdblockDetected() const override { return false; }
    bool IsPreloaderVisible() const override { return false; }
    bool IsRewardedReady() const override { return false; }
    bool IsRewardedVisible() const override { return false; }
    // An empty optional means that no rewarded ad has closed, which holds for the whole run.
    std::optional<LocalDateTime> GetLastRewardedClose() const override { return {}; }
    std::optional<LocalDateTime> GetLastRewardedClose(std::string_view) const override { return {}; }

    void InvokeRewarded(std::string_view rewardTag, Action onNotReady) override;
    void InvokeRewarded(std::string_view rewardTag, Action onNotReady, Action onAnyClose) override;
    void InvokeRewarded(Action onSuccess, Action onNotReady, std::string_view rewardTag) override;
    void InvokeRewarded(Action onSuccess, Action onNotReady, Action onAnyClose, std::string_view rewardTag) override;
};

// The name and the status reach the log. Of the parameters, the log tells only that some were
// passed.
class DecoyEventsReporter final : public IEventsReporter, SdkModule {
public:
    using SdkModule::SdkModule;

    void Report(std::string_view eventName) override;
    void Report(std::string_view eventName, EventStatus eventStatus) override;
    void Report(std::string_view eventName, const ReportParameters& eventParameters) override;
};

// Keeps no state, so repeated or unpaired starts and stops are simply logged.
class DecoyGameplayReporter final : public IGameplayReporter, SdkModule {
public:
    using SdkModule::SdkModule;

    void GameplayStart() override { LogMessage("GameplayStart called."); }
    void GameplayStop() override { LogMessage("GameplayStop called."); }
};

class DecoyGameReady final : public IGameReady, SdkModule {
public:
    using SdkModule::SdkModule;

    void GameIsReady() override { LogMessage("GameIsReady called."); }
};

// HasKey denies every name, which agrees with the getters: each hands back the caller's default,
// so GetInt with a default of 5 returns 5.
class DecoyFlags final : public IFlags {
public:
    bool GetBool(std::string_view, bool defaultValue) const override { return defaultValue; }
    int GetInt(std::string_view, int defaultValue) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view, std::string_view defaultValue) const override
    {
        // The result owns its text, so it stays valid after the string behind the default is gone.
        return std::string(defaultValue);
    }
    bool HasKey(std::string_view) const override { return false; }
};

// Discards its input and does not use the bus, so logging here cannot cause further log events.
class DecoyLogger final : public ILogger {
public:
    void Message(const LogSource&, std::string_view) override {}
    void Warning(const LogSource&, std::string_view) override {}
    void Error(const LogSource&, std::string_view) override {}
};

// Publishes no PauseSharedEvent, so a focus or pause change reported here adds no reason to hold
// the game paused.
class DecoyPauseEvents final : public IPauseEvents {
public:
    void FocusChanged(bool) override {}
    void PauseChanged(bool) override {}
};

// Every capability is denied, so a caller that checks before offering ads, sharing or suggestions
// will offer none.
class DecoyPlatform final : public IPlatform {
public:
    PlatformType Current() const override { return PlatformType::Unknown; }
    bool IsAdsAvailable() const override { return false; }
    bool IsRewardedAvailable() const override { return false; }
    bool IsCombineAdsAvailable() const override { return false; }
    bool IsShareGameAvailable() const override { return false; }
    bool IsSuggestGamesAvailable() const override { return false; }
};

// The identity is the same constants for every user, so it must not serve as a key that tells
// players apart. IsAuthorized stays false after InvokeAuthorization too, as that only takes the
// error path.
class DecoyPlayer final : public IPlayer, SdkModule {
public:
    using SdkModule::SdkModule;

    bool IsAuthorized() const override { return false; }
    std::string Name() const override { return "Decoy Player"; }
    std::string Username() const override { return "username"; }
    std::string PlatformId() const override { return "decoy-id"; }
    std::string PlatformToken() const override { return "stubs-value"; }
    void InvokeAuthorization(std::function<void()> onSuccess, std::function<void()> onError) override;
};

// onSuccess is never called, so no resource is handed out and ReleaseAddressable has nothing to
// free.
class DecoyRemoteAddressables final : public IRemoteAddressables, SdkModule {
public:
    using SdkModule::SdkModule;

    void ResolveAddressable(const std::string& path, OnResolved<std::any> onSuccess, OnFailed onError) override;
    void ReleaseAddressable(const std::string& path) override;
};

/// Keeps scores in the save store. Its replies go out as events that nobody hears, so requests stay pending.
class DecoySocials final : public SocialsWrapper {
public:
    using SocialsWrapper::SocialsWrapper;

private:
    // These four hooks do nothing at all: unlike the score requests below, they publish no event.
    void ShareThisGameExtern() override {}
    void SuggestGamesExtern() override {}
    void RequestGameRatingExtern() override {}
    void InvokeLeaderboardExtern(std::string_view) override {}
    void GetScoreExtern(std::string_view scoreTag) override;
    void SetScoreExtern(std::string_view scoreTag, int scoreValue) override;
    void GetScoreTableExtern(std::string_view scoreTag, int leadingPlayers, bool includePlayer,
                             int playersAround) override;
};

} // namespace vandrel::TovaskGames::DecoyModules
