#pragma once

#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <variant>

/// What the game needs of an event analytics SDK. All calls are made on the main thread, and any may throw.
class IEventAnalyticsSdk {
public:
    struct DependencyStatus {
        bool available = false;
        /// As the SDK names it, for the log.
        std::string name;
    };

    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;

        bool operator==(const Parameter&) const = default;
    };

    virtual ~IEventAnalyticsSdk() = default;

    /// May be answered from any thread.
    virtual std::future<DependencyStatus> CheckDependencies() = 0;
    virtual void OpenDefaultApp() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
};
