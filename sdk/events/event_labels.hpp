#pragma once

/// What an event is about. The sources of pause events are the reasons that can hold the game paused.
enum class EventSource {
    Rewarded = 1,
    ResolvePrefs = 5,
    WritePrefs = 6,
    Constructor = 8,
    Preroll = 9,
    ApplicationFocus = 10,
    ApplicationPause = 11,
    WebDocumentPause = 12,
    ExternalPause = 13,
    ScoreTable = 14,
    ScoreValue = 15,
    Count = 16,
};

/// What happened to it.
enum class EventType { Begin, Close, Success, Invoke, Message, Warning, Error, Request, Loading, Count = 13 };
