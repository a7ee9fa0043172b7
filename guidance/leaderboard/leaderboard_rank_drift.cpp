/*
 * Keeps one factor for the whole run that pushes ranks down, read from the save at first use. The
 * watcher feeds it: frames wear the factor off in memory, while a quit or a long absence raises it
 * and saves at once. Recovery only marks the state as dirty, and Flush writes it when the app is
 * paused. ResetStaticState drops every subscriber of Changed, so it has to run before any of them
 * subscribe.
 */
#include "guidance/leaderboard/leaderboard_rank_drift.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

namespace LeaderboardRankDrift {
namespace {

constexpr float MinDropPerExit = 1.03f;
constexpr float MaxDropPerExit = 1.09f;
constexpr float RecoverySecondsPerStep = 17;
constexpr float RecoveryStep = 0.01f;

struct State {
    bool loaded = false;
    bool dirty = false;
    float drift = 1;
    float recoveryAccumulator = 0;
};

State& EnsureLoaded()
{
    State& state = PerRun<State>();
    // The clamp keeps a stored value from outside the range from ever reaching a rank.
    if (!std::exchange(state.loaded, true))
        state.drift = std::clamp(Saved::Float(SaveKey, 1), 1.0f, MaxDrift);
    return state;
}

void SaveDrift(State& state)
{
    state.dirty = false;
    TovaskSDK::Prefs().SetFloat(SaveKey, state.drift, true);
    TovaskSDK::Prefs().Save();
}

} // namespace

void ResetStaticState()
{
    PerRun<State>() = {};
    Changed.UnsubscribeAll();
}

void EnsureWatcher()
{
    LeaderboardRankDriftWatcher::EnsureInstance();
}

float Current()
{
    return EnsureLoaded().drift;
}

std::int64_t Apply(std::int64_t rank)
{
    // Rank 100 at a drift of 1.05 becomes 105, while rank 4 at 1.1 gives 4.4 and stays 4. Ranks
    // below 1 pass through unchanged.
    return std::max(rank, rank < 1 ? rank : ToInt<std::int64_t>(std::round(static_cast<double>(rank) * Current())));
}

void ApplyExitDrop()
{
    State& state = EnsureLoaded();
    state.recoveryAccumulator = 0;
    // The cap applies after the multiplication: 1.30 times 1.09 would be 1.417 and ends at 1.35.
    state.drift = std::min(MaxDrift, state.drift * Random::Range(MinDropPerExit, MaxDropPerExit));
    SaveDrift(state);
    Changed.Raise();
}

void Tick(float deltaSeconds)
{
    State& state = EnsureLoaded();
    if (deltaSeconds <= 0 || state.drift <= 1)
        return;
    state.recoveryAccumulator += deltaSeconds;
    // Whole steps are taken together and the rest is carried over: 40 seconds make 2 steps, take
    // 0.02 off and leave 6 seconds. Without a full step there is no event, so listeners do not
    // redraw every frame.
    const float steps = std::floor(state.recoveryAccumulator / RecoverySecondsPerStep);
    if (steps < 1)
        return;
    state.recoveryAccumulator -= RecoverySecondsPerStep * steps;
    state.drift = std::max(1.0f, state.drift - RecoveryStep * steps);
    state.dirty = true;
    Changed.Raise();
}

void Flush()
{
    if (State& state = EnsureLoaded(); state.dirty)
        SaveDrift(state);
}

} // namespace LeaderboardRankDrift

LeaderboardRankDriftWatcher& LeaderboardRankDriftWatcher::EnsureInstance()
{
    if (LeaderboardRankDriftWatcher* watcher = Instance())
        return *watcher;
    Object& holder = Object::Create("LeaderboardRankDriftWatcher");
    holder.MakePersistent();
    return holder.Add<LeaderboardRankDriftWatcher>();
}

void LeaderboardRankDriftWatcher::Tick()
{
    LeaderboardRankDrift::Tick(Time::RealDelta());
}

void LeaderboardRankDriftWatcher::OnPauseChanged(bool paused)
{
    if (paused) {
        backgroundStartUtc = WallClock::UtcNow();
        // The system may end an app in the background without a quit, so the recovery is written
        // now.
        LeaderboardRankDrift::Flush();
    } else if (const auto start = std::exchange(backgroundStartUtc, std::nullopt)) {
        if (WallClock::UtcNow() - *start >= MinBackgroundSeconds)
            LeaderboardRankDrift::ApplyExitDrop();
    }
}
