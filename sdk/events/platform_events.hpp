/*
 * Declares the events that bring the results of ads, login, saves, scores and social services to
 * the SDK. Simple outcomes are ready-made constants, while SocialsPlatformEvent is built by
 * factories because its content varies. The source says which request an answer belongs to, and
 * the type says how it went.
 */
#pragma once

// Platform events carry the answers of a platform's services; on the web they come from the hosting page.

#include "sdk/events/event_labels.hpp"

#include <memory>
#include <string>

// A forward declaration is enough, since a shared_ptr may point to an incomplete type.
class IScoreTable;

struct AdsPlatformEvent {
    EventSource eventSource;
    EventType eventType;

    // Success and close are separate events: a close alone does not say that a success came before
    // it.
    static const AdsPlatformEvent rewardedBegin, rewardedSuccess, rewardedClose, rewardedError;
};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedBegin{EventSource::Rewarded, EventType::Begin};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedSuccess{EventSource::Rewarded, EventType::Success};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedClose{EventSource::Rewarded, EventType::Close};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedError{EventSource::Rewarded, EventType::Error};

struct LoginPlatformEvent {
    EventType eventType;
};

struct PrefsPlatformEvent {
    EventSource eventSource;
    EventType eventType;

    static const PrefsPlatformEvent resolvePrefsSuccess, resolvePrefsError, writePrefsSuccess, writePrefsError;
};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsSuccess{EventSource::ResolvePrefs,
                                                                            EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsError{EventSource::ResolvePrefs, EventType::Error};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsSuccess{EventSource::WritePrefs, EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsError{EventSource::WritePrefs, EventType::Error};

struct ScorePlatformEvent {
    EventType eventType;
    std::string scoreTag;
    int scoreValue;
};

struct ScoreTablePlatformEvent {
    EventType eventType;
    /// On success, the rows as a JSON array.
    std::string eventValue;
};

// One shape serves several kinds of answer, so the fields that an answer does not use are empty, 0
// or null.
struct SocialsPlatformEvent {
    EventSource eventSource;
    EventType eventType;
    std::string eventValue;
    int scoreValue;
    // A handler can keep the table after the event is gone by copying this pointer. The table is
    // const because handlers share it.
    std::shared_ptr<const IScoreTable> scoreTable;

    static SocialsPlatformEvent CreateBaseEvent(EventSource source, EventType type)
    {
        // The factories fill the fields by position, so a change in the order of the fields must
        // be made in all of them.
        return {source, type, {}, 0, nullptr};
    }
    static SocialsPlatformEvent CreateStringEvent(EventSource source, EventType type, std::string value)
    {
        return {source, type, std::move(value), 0, nullptr};
    }
    static SocialsPlatformEvent CreateScoreEvent(EventSource source, EventType type, int score)
    {
        return {source, type, {}, score, nullptr};
    }
    static SocialsPlatformEvent CreateScoreTableEvent(EventSource source, EventType type, std::string value,
                                                      std::shared_ptr<const IScoreTable> table, int score)
    {
        return {source, type, std::move(value), score, std::move(table)};
    }

    static const SocialsPlatformEvent scoreTableError;
};
// Const and not constexpr, because a struct with a shared_ptr is not a literal type.
// CreateBaseEvent needs no qualifier, as the initialiser of a static member is in class scope.
inline const SocialsPlatformEvent SocialsPlatformEvent::scoreTableError =
    CreateBaseEvent(EventSource::ScoreTable, EventType::Error);

/// A web save store's request to itself to write.
struct PrefsScopeEvent {
    EventSource eventSource;
    EventType eventType;

    // A type apart from PrefsPlatformEvent, so subscribers to the answers do not receive the
    // request.
    static const PrefsScopeEvent writePrefsRequest;
};
inline constexpr PrefsScopeEvent PrefsScopeEvent::writePrefsRequest{EventSource::WritePrefs, EventType::Request};
