/*
 * Offers three separate reporters as one IAnalytics by handing each call straight to the reporter
 * in charge, with no state or checks of its own.
 */
#pragma once

#include "sdk/analytics/analytics.hpp"

class AnalyticsFacade final : public IAnalytics {
public:
    // Only references are kept, so the reporters must outlive the facade. One object may serve as
    // several of them.
    AnalyticsFacade(IGameReady& ready, IEventsReporter& events, IGameplayReporter& gameplay)
        : gameReady(ready), eventsReporter(events), gameplayReporter(gameplay)
    {}

    void GameIsReady() override { gameReady.GameIsReady(); }
    void Report(std::string_view eventName) override { eventsReporter.Report(eventName); }
    void Report(std::string_view eventName, EventStatus status) override { eventsReporter.Report(eventName, status); }
    void Report(std::string_view eventName, const ReportParameters& parameters) override
    {
        eventsReporter.Report(eventName, parameters);
    }
    void GameplayStart() override { gameplayReporter.GameplayStart(); }
    void GameplayStop() override { gameplayReporter.GameplayStop(); }

private:
    IGameReady& gameReady;
    IEventsReporter& eventsReporter;
    IGameplayReporter& gameplayReporter;
};
