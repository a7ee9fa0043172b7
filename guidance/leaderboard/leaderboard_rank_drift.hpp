#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/platform/device.hpp"

#include <optional>

/// A saved factor on the player's rank, so that others seem to overtake while the player is away. It grows at every
/// exit and wears off in play.
namespace LeaderboardRankDrift {

inline constexpr std::string_view SaveKey = "leaderboard_rank_drift";
inline constexpr float MaxDrift = 1.35f;

inline Event<> Changed;

/// The start-up hooks: before anything else, and once the scene has woken.
void ResetStaticState();
void EnsureWatcher();

/// 1 to MaxDrift.
float Current();
/// Never improves a rank.
std::int64_t Apply(std::int64_t rank);

/// Saved at once.
void ApplyExitDrop();
/// The recovery, in seconds of real time. It is saved by the next Flush or drop.
void Tick(float deltaSeconds);
void Flush();

} // namespace LeaderboardRankDrift

/// Tells the drift of the time played and of the player's absences.
class LeaderboardRankDriftWatcher : public Component, public SingleInstance<LeaderboardRankDriftWatcher> {
public:
    /// A shorter stay in the background does not count as an exit.
    static constexpr std::chrono::seconds MinBackgroundSeconds{90};

    static LeaderboardRankDriftWatcher& EnsureInstance();

private:
    void Wake() override { ClaimInstance(); }
    void Tick() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { LeaderboardRankDrift::ApplyExitDrop(); }

    std::optional<UtcTime> backgroundStartUtc;
};
