#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The global leaderboards, made up around the player without any server. The same score and rank drift give the same
/// rows on every device.
namespace FakeLeaderboard {

/// The number also salts the board's names.
enum class Board { Income, Index };

struct Row {
    std::int64_t Position = 0;
    std::string Name;
    double Score = 0;
    bool IsPlayer = false;

    bool operator==(const Row&) const = default;
};

inline constexpr std::int64_t ZeroScorePosition = 999'521;
inline constexpr std::int64_t TotalPlayers = 1'248'907;

/// The first `topCount` positions, and the player with `around` neighbours on each side, in order of position.
std::vector<Row> Build(Board board, double playerScore, int topCount, int around);

/// In the current language.
std::string PlayerName();
/// With the rank drift, which does not reach the top three. A tie goes to the player.
std::int64_t GetPlayerPosition(Board board, double playerScore);
/// Without the drift: 4 to ZeroScorePosition.
std::int64_t GetCurvePosition(Board board, double playerScore);
/// The inverse of the curve, in whole points.
double CurveScore(Board board, std::int64_t position);

} // namespace FakeLeaderboard
