#pragma once

#include "engine/core/log.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/shared_events.hpp"
#include "sdk/logging/logger.hpp"

struct RuntimeSettings;

/// Writes the log lines that travel on the bus to the engine's log, as "Source: message".
class EngineLogger final : public ILogger, ScopedSubscriber<LoggerSharedEvent> {
public:
    EngineLogger(IEventAggregator& bus, RuntimeSettings* settings);

    void Message(const LogSource& source, std::string_view message) override;
    void Warning(const LogSource& source, std::string_view message) override;
    void Error(const LogSource& source, std::string_view message) override;

private:
    void OnEvent(const LoggerSharedEvent& event) override;
    void Write(Log::Level level, std::string_view source, std::string_view message) const;

    RuntimeSettings* runtimeSettings;
};
