#pragma once

#include "services/analytics/ad_revenue_sdk.hpp"
#include "services/analytics/event_analytics_sdk.hpp"

/// Stands in for an event analytics SDK: it writes each event to the log.
class LocalEventAnalytics final : public IEventAnalyticsSdk {
public:
    std::future<DependencyStatus> CheckDependencies() override;
    void OpenDefaultApp() override {}
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name) override { LogEvent(name, {}); }
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;

private:
    bool collecting = false;
};

/// Stands in for an ad-revenue analytics SDK: it writes each report to the log.
class LocalAdRevenue final : public IAdRevenueSdk {
public:
    void Activate(const Configuration& configuration) override;
    bool IsActivated() const override { return activated; }
    void ReportAdRevenue(const AdRevenue& revenue) override;

private:
    bool activated = false;
};
