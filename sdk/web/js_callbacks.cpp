/*
 * Turns the words and numbers it is called with into typed events on the bus. Fixed words go
 * through Choose, where an unknown one throws before anything is published. Score replies are read
 * more loosely: a number is a score, and a table's text is forwarded for the receiver to parse.
 * The publishing methods dereference the aggregator pointer, so it must be set before the first
 * callback arrives.
 */
#include "sdk/web/js_callbacks.hpp"

#include "engine/core/log.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/platform_events.hpp"
#include "sdk/events/shared_events.hpp"

namespace {

// Compares whole words, case included, and returns the choice of the first match. With the list in
// ToFlag, "True" gives true, while "true" or an empty text throws an std::invalid_argument that
// names the method and the word.
template <typename T>
T Choose(std::string_view method, std::string_view eventValue,
         std::initializer_list<std::pair<std::string_view, T>> accepted)
{
    for (const auto& [text, choice] : accepted) {
        if (text == eventValue)
            return choice;
    }
    throw std::invalid_argument(fmt::format("{} received unknown eventValue: {}.", method, eventValue));
}

bool ToFlag(std::string_view method, std::string_view eventValue)
{
    return Choose<bool>(method, eventValue, {{"True", true}, {"False", false}});
}

// T is whatever the caller wants to get back: the finished event for the saves, a plain EventType
// for the login.
template <typename T>
T ByOutcome(std::string_view method, std::string_view eventValue, T success, T error)
{
    return Choose<T>(method, eventValue, {{"Success", success}, {"Error", error}});
}

} // namespace

// The event carries its source, so a listener can tell this pause from the one sent by
// OnExternalPause.
void JSCallbacks::OnWebDocumentPause(std::string_view eventValue)
{
    eventAggregator->Publish(PauseSharedEvent{EventSource::WebDocumentPause, ToFlag("OnWebDocumentPause", eventValue)});
}

void JSCallbacks::OnExternalPause(std::string_view eventValue)
{
    eventAggregator->Publish(PauseSharedEvent{EventSource::ExternalPause, ToFlag("OnExternalPause", eventValue)});
}

void JSCallbacks::OnRewardedEvent(std::string_view eventValue)
{
    eventAggregator->Publish(Choose<AdsPlatformEvent>("OnRewardedEvent", eventValue,
                                                      {{"Begin", AdsPlatformEvent::rewardedBegin},
                                                       {"Success", AdsPlatformEvent::rewardedSuccess},
                                                       {"Close", AdsPlatformEvent::rewardedClose},
                                                       {"Error", AdsPlatformEvent::rewardedError}}));
}

void JSCallbacks::OnResolveSaves(std::string_view eventValue)
{
    eventAggregator->Publish(ByOutcome("OnResolveSaves", eventValue, PrefsPlatformEvent::resolvePrefsSuccess,
                                       PrefsPlatformEvent::resolvePrefsError));
}

void JSCallbacks::OnWriteSaves(std::string_view eventValue)
{
    eventAggregator->Publish(ByOutcome("OnWriteSaves", eventValue, PrefsPlatformEvent::writePrefsSuccess,
                                       PrefsPlatformEvent::writePrefsError));
}

void JSCallbacks::LoginPlatformEvent(std::string_view eventValue)
{
    // The leading :: is needed because inside this class LoginPlatformEvent names the method,
    // which hides the event type. The same holds for the score events below.
    eventAggregator->Publish(
        ::LoginPlatformEvent{ByOutcome("LoginPlatformEvent", eventValue, EventType::Success, EventType::Error)});
}

void JSCallbacks::OnResolveScoreTable(std::string_view eventValue)
{
    Log::Warning(eventValue);
}

void JSCallbacks::OnResolveScoreValue(int scoreValue)
{
    Log::Warning("{}", scoreValue);
}

void JSCallbacks::OnScoreTableError(std::string_view eventValue)
{
    eventAggregator->Publish(SocialsPlatformEvent::scoreTableError);
    Log::Warning(eventValue);
}

void JSCallbacks::ScorePlatformEvent(int scoreValue)
{
    // A number means success, zero and negative values included; failure comes through the
    // overload that takes text.
    eventAggregator->Publish(::ScorePlatformEvent{EventType::Success, {}, scoreValue});
}

void JSCallbacks::ScorePlatformEvent(std::string_view eventValue)
{
    // Any other text is ignored, even a numeral such as "120".
    if (eventValue == "Error")
        eventAggregator->Publish(::ScorePlatformEvent{EventType::Error, {}, 0});
}

void JSCallbacks::ScoreTablePlatformEvent(std::string_view eventValue)
{
    // Only the exact word counts as failure. Any other text goes out as a success, unparsed, so
    // malformed JSON comes to light when SocialsWrapper builds a ScoreTable from it.
    if (eventValue == "Error")
        eventAggregator->Publish(::ScoreTablePlatformEvent{EventType::Error, {}});
    else
        eventAggregator->Publish(::ScoreTablePlatformEvent{EventType::Success, std::string(eventValue)});
}
