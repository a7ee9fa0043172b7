/*
 * Declares the events that carry log lines and pause requests over the bus, with factories that
 * fix the label or name the arguments.
 */
#pragma once

// Shared events have many senders.

#include "sdk/events/event_labels.hpp"
#include "sdk/logging/log_source.hpp"

#include <string>

struct LoggerSharedEvent {
    std::string sourceName;
    EventType eventType;
    std::string message;

    // SdkModule passes itself, which converts to a temporary LogSource. The event's sourceName is
    // a string of its own, so it may outlive that temporary.
    static LoggerSharedEvent CreateMessage(const LogSource& source, std::string text)
    {
        return {source.name, EventType::Message, std::move(text)};
    }
    static LoggerSharedEvent CreateWarning(const LogSource& source, std::string text)
    {
        return {source.name, EventType::Warning, std::move(text)};
    }
    static LoggerSharedEvent CreateError(const LogSource& source, std::string text)
    {
        return {source.name, EventType::Error, std::move(text)};
    }
};

/// Takes (true) or releases (false) one reason to pause the game.
struct PauseSharedEvent {
    EventSource eventSource;
    bool pauseValue;

    static PauseSharedEvent CreatePauseValue(EventSource source, bool value) { return {source, value}; }
};
