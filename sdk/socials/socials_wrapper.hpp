/*
 * Splits the social features in two: public methods that take the game's requests, and private
 * pure virtual hooks that a platform's class fills in. The hooks return nothing; replies arrive as
 * bus events, and the OnEvent overloads pass them to the queued callbacks.
 */
#pragma once

#include "sdk/core/sdk_module.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/platform_events.hpp"
#include "sdk/socials/socials.hpp"

#include <vector>

class IPrefs;

/// The platform-independent half of the social features: it hands each request to a hook and answers the waiting
/// callbacks, newest first, when the platform's reply arrives on the bus. In the editor no hook is called.
class SocialsWrapper : public ISocials,
                       protected SdkModule,
                       ScopedSubscriber<ScorePlatformEvent>,
                       ScopedSubscriber<ScoreTablePlatformEvent> {
public:
    // Keeps a reference to the store, which must outlive this object.
    SocialsWrapper(IEventAggregator& bus, IPrefs& store);

    void ShareThisGame() override;
    void SuggestGames() override;
    void RequestGameRating() override;
    void GetScore(std::string_view scoreTag, ScoreCallback onResolve) override;
    void SetScore(std::string_view scoreTag, int scoreValue) override;
    void InvokeLeaderboard(std::string_view scoreTag) override;
    void GetScoreTable(std::string_view scoreTag, int leadingPlayers, bool includePlayer, int playersAround,
                       TableCallback onResolve, std::function<void()> onError) override;

protected:
    IPrefs& prefs;

private:
    // The public methods above call these hooks, and only outside the editor.
    virtual void ShareThisGameExtern() = 0;
    virtual void SuggestGamesExtern() = 0;
    virtual void RequestGameRatingExtern() = 0;
    virtual void GetScoreExtern(std::string_view scoreTag) = 0;
    virtual void SetScoreExtern(std::string_view scoreTag, int scoreValue) = 0;
    virtual void InvokeLeaderboardExtern(std::string_view scoreTag) = 0;
    virtual void GetScoreTableExtern(std::string_view scoreTag, int leadingPlayers, bool includePlayer,
                                     int playersAround) = 0;

    void OnEvent(const ScorePlatformEvent& event) override;
    void OnEvent(const ScoreTablePlatformEvent& event) override;

    // No tag is kept with a callback, so one successful reply answers every score request waiting
    // at that moment.
    std::vector<ScoreCallback> onScoreValueResolve;
    std::vector<TableCallback> onScoreTableResolve;
    std::vector<std::function<void()>> onScoreTableError;
};
