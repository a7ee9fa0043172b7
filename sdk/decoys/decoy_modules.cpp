/*
 * Answers service requests at once, inside the call, without a backend. Requests that take
 * callbacks log a line and then run the failure callback, if there is one. Score requests publish
 * an event or write to the save store instead.
 */
#include "sdk/decoys/decoy_modules.hpp"

#include "sdk/core/enum_names.hpp"
#include "sdk/prefs/prefs.hpp"

#include <fmt/core.h>

namespace vandrel::TovaskGames::DecoyModules {

void DecoyAds::InvokeRewarded(std::string_view rewardTag, Action onNotReady)
{
    LogMessage(fmt::format("InvokeRewarded switch({}) called.", rewardTag));
    CallIfGiven(onNotReady);
}

// No ad opens, so none can close: onAnyClose is dropped and the shorter overload does the rest.
void DecoyAds::InvokeRewarded(std::string_view rewardTag, Action onNotReady, Action /*onAnyClose*/)
{
    InvokeRewarded(rewardTag, std::move(onNotReady));
}

// The log says "action" here and "switch" in the overloads that take the tag first, which tells
// the two families apart. onSuccess is never called.
void DecoyAds::InvokeRewarded(Action /*onSuccess*/, Action onNotReady, std::string_view rewardTag)
{
    LogMessage(fmt::format("InvokeRewarded action({}) called.", rewardTag));
    CallIfGiven(onNotReady);
}

void DecoyAds::InvokeRewarded(Action onSuccess, Action onNotReady, Action /*onAnyClose*/, std::string_view rewardTag)
{
    InvokeRewarded(std::move(onSuccess), std::move(onNotReady), rewardTag);
}

void DecoyEventsReporter::Report(std::string_view eventName)
{
    LogMessage(fmt::format("Report {} called.", eventName));
}

void DecoyEventsReporter::Report(std::string_view eventName, EventStatus eventStatus)
{
    // EnumName gives an empty view for a status without a name, which leaves a gap in the line.
    LogMessage(fmt::format("Report {} with status {} called.", eventName, EnumName(eventStatus)));
}

void DecoyEventsReporter::Report(std::string_view eventName, const ReportParameters& /*eventParameters*/)
{
    LogMessage(fmt::format("Report {} with dictionary called.", eventName));
}

// Fails before it returns, so a caller must be ready for onError to run inside its own call.
void DecoyPlayer::InvokeAuthorization(std::function<void()> /*onSuccess*/, std::function<void()> onError)
{
    LogMessage("InvokeAuthorization is called.");
    CallIfGiven(onError);
}

void DecoyRemoteAddressables::ResolveAddressable(const std::string& /*path*/, OnResolved<std::any> /*onSuccess*/,
                                                 OnFailed onError)
{
    LogError("Addressables are not available.");
    CallIfGiven(onError);
}

void DecoyRemoteAddressables::ReleaseAddressable(const std::string& /*path*/)
{
    LogError("Addressables are not available.");
}

void DecoySocials::GetScoreExtern(std::string_view /*scoreTag*/)
{
    // The event carries a score of 0 and no tag.
    eventAggregator.Publish(SocialsPlatformEvent::CreateScoreEvent(EventSource::ScoreValue, EventType::Success, 0));
}

void DecoySocials::SetScoreExtern(std::string_view scoreTag, int scoreValue)
{
    // The score tag is passed as the key unchanged.
    prefs.SetInt(scoreTag, scoreValue, true);
}

void DecoySocials::GetScoreTableExtern(std::string_view /*scoreTag*/, int /*leadingPlayers*/, bool /*includePlayer*/,
                                       int /*playersAround*/)
{
    // Success comes here with a null scoreTable and an empty eventValue, so a handler must test
    // the table before using it.
    eventAggregator.Publish(SocialsPlatformEvent::CreateScoreEvent(EventSource::ScoreTable, EventType::Success, 0));
}

} // namespace vandrel::TovaskGames::DecoyModules
