/*
 * Splits reporting to the platform into three small interfaces, for readiness, events and
 * gameplay, which IAnalytics joins. Code can so depend on just the part it calls.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

enum class EventStatus { Start, Complete, Fail };

/// Values by parameter name.
using ReportParameters = std::vector<std::pair<std::string, std::variant<bool, std::int64_t, double, std::string>>>;

class IGameReady {
public:
    virtual ~IGameReady() = default;

    /// Tells the platform that loading is over and the player can act.
    virtual void GameIsReady() = 0;
};

class IEventsReporter {
public:
    virtual ~IEventsReporter() = default;

    // An event goes out bare, with a status or with parameters; no overload takes both.
    virtual void Report(std::string_view eventName) = 0;
    virtual void Report(std::string_view eventName, EventStatus eventStatus) = 0;
    virtual void Report(std::string_view eventName, const ReportParameters& eventParameters) = 0;
};

class IGameplayReporter {
public:
    virtual ~IGameplayReporter() = default;

    virtual void GameplayStart() = 0;
    virtual void GameplayStop() = 0;
};

// Adds nothing of its own, so an implementer overrides the members of all three.
class IAnalytics : public IGameReady, public IEventsReporter, public IGameplayReporter {};
