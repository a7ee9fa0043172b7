#pragma once

#include "engine/core/component.hpp"

#include <string_view>

class IEventAggregator;

/// Turns the messages of a hosting web page into events on the bus. The page addresses these methods by name, and
/// values are compared exactly; where a method has a fixed set of them, another throws std::invalid_argument.
/// On a phone nothing calls them.
class JSCallbacks final : public Component {
public:
    void Initialize(IEventAggregator& bus) { eventAggregator = &bus; }

    // "True" or "False".
    void OnWebDocumentPause(std::string_view eventValue);
    void OnExternalPause(std::string_view eventValue);
    /// "Begin", "Success", "Close" or "Error".
    void OnRewardedEvent(std::string_view eventValue);
    // "Success" or "Error".
    void OnResolveSaves(std::string_view eventValue);
    void OnWriteSaves(std::string_view eventValue);
    void LoginPlatformEvent(std::string_view eventValue);

    void OnResolveScoreTable(std::string_view eventValue);
    void OnResolveScoreValue(int scoreValue);
    void OnScoreTableError(std::string_view eventValue);
    void ScorePlatformEvent(int scoreValue);
    /// Acts only on "Error".
    void ScorePlatformEvent(std::string_view eventValue);
    /// "Error", or the table as JSON.
    void ScoreTablePlatformEvent(std::string_view eventValue);

private:
    IEventAggregator* eventAggregator = nullptr;
};
