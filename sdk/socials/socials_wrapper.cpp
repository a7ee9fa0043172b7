/*
 * Sends social requests to the platform hooks and holds the callbacks of score and table requests
 * until the bus brings a reply. Such a request queues its callback and then calls its hook;
 * OnEvent later empties the matching queue through Answer. In the editor the hooks are skipped,
 * and SetScore writes to the preferences instead.
 */
#include "sdk/socials/socials_wrapper.hpp"

#include "engine/platform/device.hpp"
#include "sdk/prefs/prefs.hpp"
#include "sdk/socials/score_table.hpp"

#include <utility>

namespace {

/// Newest first. A request that a callback makes waits for the next reply.
template <typename Callback, typename... Args>
void Answer(std::vector<Callback>& pending, const Args&... args)
{
    // Taking the list out leaves the member empty, so a callback can queue a new request without
    // disturbing this loop. With a and b waiting, b runs, then a; a request c made by b goes into
    // the member.
    const std::vector<Callback> callbacks = std::exchange(pending, {});
    for (auto callback = callbacks.rbegin(); callback != callbacks.rend(); ++callback)
        CallIfGiven(*callback, args...);
}

} // namespace

SocialsWrapper::SocialsWrapper(IEventAggregator& bus, IPrefs& store)
    : SdkModule(bus), ScopedSubscriber<ScorePlatformEvent>(bus), ScopedSubscriber<ScoreTablePlatformEvent>(bus),
      prefs(store)
{}

void SocialsWrapper::ShareThisGame()
{
    LogMessage("ShareThisGame called.");
    if (!Device::IsEditor())
        ShareThisGameExtern();
}

void SocialsWrapper::SuggestGames()
{
    LogMessage("SuggestGames called.");
    if (!Device::IsEditor())
        SuggestGamesExtern();
}

void SocialsWrapper::RequestGameRating()
{
    LogMessage("RequestGameRating called.");
    if (!Device::IsEditor())
        RequestGameRatingExtern();
}

void SocialsWrapper::GetScore(std::string_view scoreTag, ScoreCallback onResolve)
{
    // Queued before the hook is called, so that a platform that replies at once still finds the
    // callback.
    onScoreValueResolve.push_back(std::move(onResolve));
    if (!Device::IsEditor())
        GetScoreExtern(scoreTag);
}

void SocialsWrapper::SetScore(std::string_view scoreTag, int scoreValue)
{
    // In the editor the score tag serves as the preference key.
    if (Device::IsEditor())
        prefs.SetInt(scoreTag, scoreValue, true);
    else
        SetScoreExtern(scoreTag, scoreValue);
}

void SocialsWrapper::InvokeLeaderboard(std::string_view /*scoreTag*/)
{
    LogMessage("InvokeLeaderboard called.");
    if (!Device::IsEditor())
        InvokeLeaderboardExtern("score");
}

void SocialsWrapper::GetScoreTable(std::string_view scoreTag, int leadingPlayers, bool includePlayer, int playersAround,
                                   TableCallback onResolve, std::function<void()> onError)
{
    LogMessage("GetScoreTable called.");
    onScoreTableResolve.push_back(std::move(onResolve));
    onScoreTableError.push_back(std::move(onError));
    if (!Device::IsEditor())
        GetScoreTableExtern(scoreTag, leadingPlayers, includePlayer, playersAround);
}

void SocialsWrapper::OnEvent(const ScorePlatformEvent& event)
{
    if (event.eventType == EventType::Success)
        Answer(onScoreValueResolve, event.scoreValue);
}

void SocialsWrapper::OnEvent(const ScoreTablePlatformEvent& event)
{
    // The table is parsed before Answer takes the queue, so a text that ScoreTable rejects throws
    // while the callbacks are still waiting. The table is a temporary that ends with this
    // statement, so no callback may keep the reference.
    if (event.eventType == EventType::Success)
        Answer(onScoreTableResolve, ScoreTable(event.eventValue));
    else if (event.eventType == EventType::Error)
        Answer(onScoreTableError);
}
