/*
 * Makes up the rows of a leaderboard around a given player's score. Three fixed leaders come
 * first; below them, a curve on which the logarithm of the position falls evenly with progress
 * links positions and scores. Build places the player and the leaders, steps outwards from the
 * player to invent neighbours, then fills the top of the board from the curve. The steps between
 * neighbours depend on the position alone, so they come out the same each time.
 */
#include "guidance/leaderboard/fake_leaderboard.hpp"

#include "engine/core/math.hpp"
#include "guidance/leaderboard/fake_leaderboard_names.hpp"
#include "guidance/leaderboard/leaderboard_rank_drift.hpp"
#include "services/text/game_localization.hpp"

#include <array>
#include <map>

namespace FakeLeaderboard {
namespace {

using TopScores = std::array<double, 3>;

constexpr std::array TopNames{"Quastel", "Mirbeck", "Tandrix"};
// Highest first and in the order of the names: Build pairs them by index, and Slope takes the last
// as third place.
constexpr TopScores TopIncomeScores{12'400'000'000, 9'100'000'000, 8'900'000'000};
constexpr TopScores TopIndexScores{129, 92, 76};

constexpr std::int64_t FirstCurvePosition = 4;
/// The logarithms of the curve's two ends.
constexpr double ZeroRankExponent = 5.999791923104772;
// The base-10 logarithm of 4, so it must change along with FirstCurvePosition.
constexpr double FourthRankExponent = 0.6020599913279624;

/// On the index board, the share of neighbours who have the same score.
constexpr double TieChance = 0.45;

const TopScores& GetTopScores(Board board)
{
    return board == Board::Income ? TopIncomeScores : TopIndexScores;
}

/// The logarithm of the position falls by this much for each pet, or for each tenfold of income.
double Slope(Board board)
{
    // Puts fourth place right below the leaders: on the index board at 75, one under the third's
    // 76. The slope there is 5.398 / 75, about 0.072.
    const double span = board == Board::Income ? std::log10(TopIncomeScores.back() + 1) : TopIndexScores.back() - 1;
    return (ZeroRankExponent - FourthRankExponent) / span;
}

/// From `min` up to `max`, and always the same for a position: a step of a linear congruential generator, then mixed.
double Jitter(std::int64_t position, double min, double max)
{
    // Unsigned arithmetic wraps around by definition, which the generator relies on.
    std::uint64_t bits = static_cast<std::uint64_t>(position) * 6364136223846793005U + 1442695040888963407U;
    bits = (bits ^ bits >> 33) * 0xFF51AFD7ED558CCDU;
    bits ^= bits >> 33;
    // A double holds 53 bits exactly, so the share reaches 0 but stays below 1.
    return min + (max - min) * (static_cast<double>(bits >> 11) * 0x1p-53);
}

double IndexStep(std::int64_t position)
{
    return Jitter(position, 0, 1) < TieChance ? 0 : 1;
}

double StepUp(Board board, double previous, std::int64_t position)
{
    // Without this, neighbours above a zero on the index board would start to climb by one.
    if (previous <= 0)
        return 0;
    // Rounding down lets small incomes tie: 5 * 1.1 gives 5 again.
    return board == Board::Income ? std::floor((1 + Jitter(position, 0.03, 0.2)) * previous)
                                  : previous + IndexStep(position);
}

double StepDown(Board board, double previous, std::int64_t position)
{
    return std::max(0.0, board == Board::Income ? std::floor((1 - Jitter(position, 0.03, 0.18)) * previous)
                                                : previous - IndexStep(position));
}

} // namespace

std::vector<Row> Build(Board board, double playerScore, int topCount, int around)
{
    const double ownScore = std::floor(std::max(0.0, playerScore));
    const std::int64_t own = GetPlayerPosition(board, ownScore);

    // Ordered by position, so the rows come out sorted at the end.
    std::map<std::int64_t, Row> rows;
    rows[own] = {own, PlayerName(), ownScore, true};
    for (int i = 0; i < std::ssize(TopNames); ++i) {
        // Leaders behind the player move down by one: with the player second, they take positions
        // 1, 3 and 4.
        const std::int64_t position = i + 1 < own ? i + 1 : i + 2;
        rows[position] = {position, TopNames[i], GetTopScores(board)[i]};
    }

    // Gives the position to a stranger if it is free, and returns the score of whoever holds it.
    const auto fill = [&](std::int64_t position, double score) {
        if (!rows.contains(position))
            rows[position] = {position, FakeLeaderboardNames::Get(static_cast<int>(board), position), score};
        return rows[position].Score;
    };

    double score = ownScore;
    // Starts next to the player, as each score builds on the one below it.
    for (std::int64_t position = own - 1; position >= std::max<std::int64_t>(1, own - around); --position) {
        score = StepUp(board, score, position);
        // A step up may not pass a row that is already placed right above, such as the third
        // leader over position 4.
        if (const auto above = rows.find(position - 1); above != rows.end())
            score = std::min(score, above->second.Score);
        score = fill(position, score);
    }
    // Back to the player's own score, as the climb has changed it.
    score = ownScore;
    for (std::int64_t position = own + 1; position <= std::min(TotalPlayers, own + around); ++position)
        score = fill(position, StepDown(board, score, position));
    // Comes last, so neighbours and leaders keep the scores they have and the curve fills just the
    // gaps.
    for (std::int64_t position = 1; position <= std::min<std::int64_t>(topCount, TotalPlayers); ++position)
        fill(position, CurveScore(board, position));

    std::vector<Row> ordered;
    ordered.reserve(rows.size());
    for (auto& [position, row] : rows)
        ordered.push_back(std::move(row));
    return ordered;
}

std::string PlayerName()
{
    return GameLocalization::Get("YOU");
}

std::int64_t GetPlayerPosition(Board board, double playerScore)
{
    // Only higher scores count, so a tie goes to the player: 92 on the index board has one leader
    // ahead and takes second place.
    const auto ahead = std::ranges::count_if(GetTopScores(board), [&](double top) { return top > playerScore; });
    if (ahead < std::ssize(TopNames))
        return ahead + 1;
    // The drift may move the position either way, and the clamp keeps it out of the leaders'
    // places.
    return std::clamp(LeaderboardRankDrift::Apply(GetCurvePosition(board, playerScore)), FirstCurvePosition,
                      TotalPlayers);
}

std::int64_t GetCurvePosition(Board board, double playerScore)
{
    const double score = std::max(0.0, playerScore);
    const double progress = board == Board::Income ? std::log10(score + 1) : score;
    // An index score of 40 gives 10 to the power of 5.9998 - 2.8788, which rounds to position
    // 1321.
    const double position = std::round(std::pow(10, ZeroRankExponent - Slope(board) * progress));
    return std::clamp(ToInt<std::int64_t>(position), FirstCurvePosition, ZeroScorePosition);
}

// The inverse of GetCurvePosition, without drift: position 1000 on the index board gives 2.9998 /
// 0.07197 = 41.68, so 41. For income the -1 undoes the +1 inside the logarithm, and positions past
// the curve's end get 0.
double CurveScore(Board board, std::int64_t position)
{
    const auto bounded = static_cast<double>(std::clamp<std::int64_t>(position, 1, TotalPlayers));
    const double progress = (ZeroRankExponent - std::log10(bounded)) / Slope(board);
    return std::floor(std::max(0.0, board == Board::Income ? std::pow(10, progress) - 1 : progress));
}

} // namespace FakeLeaderboard
