/*
 * Declares the plain structs that modules publish to tell one another about ads, sound, cursor,
 * language, pause and the like. The bus selects handlers by struct type alone, so a handler must
 * check eventSource and eventType itself where it cares about them.
 */
#pragma once

// Master events announce a module's decision or state to the other modules.

#include "sdk/device/device.hpp"
#include "sdk/events/event_labels.hpp"
#include "sdk/language/language.hpp"

#include <set>

struct AdsMasterEvent {
    EventSource eventSource;
    EventType eventType;
    int warningSeconds = 0;
    int pauseSeconds = 0;

    // Only declared here, because a struct is incomplete inside its own body and cannot yet hold a
    // constexpr object of its own type. The definitions follow the struct.
    static const AdsMasterEvent invokeRewarded, rewardedBegin, rewardedClose, rewardedError;
};
inline constexpr AdsMasterEvent AdsMasterEvent::invokeRewarded{EventSource::Rewarded, EventType::Invoke};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedBegin{EventSource::Rewarded, EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedClose{EventSource::Rewarded, EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedError{EventSource::Rewarded, EventType::Error};

struct AudioMasterEvent {
    float volume;
    bool pause;
};

// Carries the whole cursor state, so a handler needs no earlier event to act on it.
struct CursorMasterEvent {
    bool cursorVisible;
    CursorLockMode cursorLockMode;
};

struct LanguageMasterEvent {
    LanguageType languageType;
};

// Has the same fields as AdsMasterEvent but is a type of its own, so subscribers to one do not
// receive the other.
struct OverlayMasterEvent {
    EventSource eventSource;
    EventType eventType;
    int warningSeconds = 0;
    int pauseSeconds = 0;

    static const OverlayMasterEvent rewardedLoading;
};
inline constexpr OverlayMasterEvent OverlayMasterEvent::rewardedLoading{EventSource::Rewarded, EventType::Loading};

struct PauseMasterEvent {
    bool pauseValue;
    /// The coordinator's live set: read it in the handler, do not keep it.
    const std::set<EventSource>& pauseSources;
};

struct PrefsMasterEvent {
    EventSource eventSource;
    EventType eventType;

    static const PrefsMasterEvent writePrefsSuccess;
};
inline constexpr PrefsMasterEvent PrefsMasterEvent::writePrefsSuccess{EventSource::WritePrefs, EventType::Success};

struct RootMasterEvent {
    EventSource eventSource;
    EventType eventType;

    // Compares both fields, so a handler can test an event against constructorSuccess in one step.
    bool operator==(const RootMasterEvent&) const = default;

    static const RootMasterEvent constructorSuccess;
};
inline constexpr RootMasterEvent RootMasterEvent::constructorSuccess{EventSource::Constructor, EventType::Success};

struct TimeMasterEvent {
    float scale;
};
