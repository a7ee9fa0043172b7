/*
 * Draws two tables of made-up rivals around the player's own scores. Four times a second the
 * component gathers the scores, the drift and the language, and rebuilds the tables only when one
 * of these differs from what was last drawn. Events for drift and language force a redraw without
 * waiting for the next poll.
 */
#include "guidance/leaderboard/leaderboard_texts.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "guidance/leaderboard/leaderboard_rank_drift.hpp"
#include "heist/pets/pet_collection.hpp"
#include "mubbles/base/player_base.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "services/text/blanks.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

#include <fmt/format.h>

using FakeLeaderboard::Board;

namespace {

constexpr int TopPlayers = 3;
constexpr int PlayersAround = 3;
constexpr double PollInterval = 0.25;
constexpr std::string_view CurrentPlayerColor = "#FFE000";

std::string TableOf(Board board, double score)
{
    const auto rows = FakeLeaderboard::Build(board, score, TopPlayers, PlayersAround);
    return LeaderboardTexts::FormatTable(rows, board == Board::Income);
}

} // namespace

std::string LeaderboardTexts::FormatTable(std::span<const FakeLeaderboard::Row> rows, bool formatAsIncome)
{
    if (rows.empty())
        return "—";

    std::string table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FakeLeaderboard::Row& row = rows[i];
        // Rows must come in order of position. After 3, position 4 follows on the next line, while
        // 501 gets an empty line before it to show the gap.
        if (i > 0)
            table += row.Position > rows[i - 1].Position + 1 ? "\n\n" : "\n";
        const std::string score =
            formatAsIncome ? NumberFormatter::Format(row.Score) : NumberText::Invariant(std::floor(row.Score), "0");
        // Only the name is sanitized, since the tags added here have to stay markup.
        const std::string line = fmt::format("{}. {}<pos=82%>{}", row.Position, SanitizeName(row.Name), score);
        table += row.IsPlayer ? fmt::format("<color={}>{}</color>", CurrentPlayerColor, line) : line;
    }
    return table;
}

std::string LeaderboardTexts::SanitizeName(std::string_view name)
{
    if (Trim(name).empty())
        return "Player";

    std::string safe;
    // Going byte by byte does not harm UTF-8, where the bytes of a longer character never equal an
    // angle bracket.
    for (const char letter : name) {
        if (letter == '<')
            safe += "‹";
        else if (letter == '>')
            safe += "›";
        else
            safe += letter;
    }
    return safe;
}

void LeaderboardTexts::RefreshLeaderboards()
{
    // An empty value equals no inputs, so the comparison that follows is bound to fail and the
    // tables are rebuilt.
    drawn.reset();
    RefreshIfChanged();
}

void LeaderboardTexts::OnEnabled()
{
    LeaderboardRankDrift::Changed.Subscribe(whileEnabled, [this] { RefreshLeaderboards(); });
    GameLocalization::LanguageChanged.Subscribe(whileEnabled, [this] { RefreshLeaderboards(); });
    RefreshLeaderboards();
}

void LeaderboardTexts::Tick()
{
    if (Time::RealNow() < nextPollTime)
        return;
    // Counted from now and not from the missed time, so a long frame is followed by one poll and
    // not by several.
    nextPollTime = Time::RealNow() + PollInterval;
    RefreshIfChanged();
}

void LeaderboardTexts::RefreshIfChanged()
{
    const Inputs inputs{GetIncomePerSecond(), GetDiscoveredPetCount(), LeaderboardRankDrift::Current(),
                        GameLocalization::Current()};
    // Stores the new inputs and compares the old ones in one go.
    if (std::exchange(drawn, inputs) == inputs)
        return;
    SetText(incomeInSecText, TableOf(Board::Income, inputs.income));
    SetText(indexText, TableOf(Board::Index, inputs.discoveredPets));
}

double LeaderboardTexts::GetIncomePerSecond()
{
    if (!playerBase)
        playerBase = Scene::Find<PlayerBase>();
    // The order matters: if the base earns 100, rebirths double it and pets bring 50, the result
    // is 250 and not 300.
    double income = playerBase ? playerBase->TotalIncomePerSecond() : 0;
    if (const RebirthManager* rebirth = RebirthManager::Instance())
        income = rebirth->ApplyMultiplier(income);
    // Rebirths do nothing for pets.
    if (const PetCollection* pets = PetCollection::Instance())
        income += pets->EquippedIncomePerSecond();
    // Rounding down before the comparison also saves work: going from 12.3 to 12.9 redraws
    // nothing.
    return std::floor(std::max(0.0, income));
}

int LeaderboardTexts::GetDiscoveredPetCount()
{
    return PetCollection::EnsureInstance().DiscoveredPetCount();
}
