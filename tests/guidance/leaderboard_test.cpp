/*
 * Checks the made-up leaderboard: the rows built for a score, the names given to positions, the
 * table text, and the drift that worsens the player's rank over time. Rows and names must come out
 * the same on every machine, so they are compared with fixed texts and a checksum. The drift is
 * kept in the saved preferences and read by a new run, so tests set or keep it by restarting the
 * services. It grows through absence and quitting, and ticks wear it off towards 1.
 */
#include "guidance/leaderboard/fake_leaderboard.hpp"
#include "guidance/leaderboard/fake_leaderboard_names.hpp"
#include "guidance/leaderboard/leaderboard_rank_drift.hpp"
#include "guidance/leaderboard/leaderboard_texts.hpp"
#include "tests/support/services_test.hpp"

using FakeLeaderboard::Board;
namespace Drift = LeaderboardRankDrift;

namespace {

class Leaderboard : public ServicesTest {
protected:
    /// A new run without a watcher, so that only the test moves the drift.
    void RestartWithDrift(float saved)
    {
        // Has to be saved before the restart, because the new run takes its drift from the
        // preferences.
        TovaskSDK::Prefs().SetFloat(Drift::SaveKey, saved, true);
        Restart();
    }

    void StayInBackground(double seconds)
    {
        host.Send(AppNotice::Paused);
        // A step of zero length delivers the notice without adding frame time, so only the clock
        // tells how long the absence was.
        Step(0);
        host.AdvanceClock(seconds);
        host.Send(AppNotice::Resumed);
        Step(0);
    }
};

/// Every digit of a score, so that two that differ in the last bit differ here too.
std::string Describe(const std::vector<FakeLeaderboard::Row>& rows)
{
    std::string text;
    for (const auto& row : rows)
        text += fmt::format("{}{} {} {:.17g}", text.empty() ? "" : ", ", row.Position, row.Name, row.Score);
    return text;
}

} // namespace

// The expected values of these two tests were worked out apart from the game's code, in another language, from the
// rules alone.
TEST_F(Leaderboard, RowsAreTheSameEverywhere)
{
    // Each row holds the board, the score, how many top places to list and how many neighbours on
    // each side of the player. Where the two ranges meet, no place is listed twice: at rank 4 with
    // 3 and 3 there are seven rows. A tie with a top player puts YOU ahead, so 9100000000 takes
    // rank 2 from Mirbeck. Fractions are dropped, and a negative score counts as 0.
    const std::tuple<Board, double, int, int, const char*> cases[] = {
        {Board::Income, 0, 3, 3,
         "1 Quastel 12400000000, 2 Mirbeck 9100000000, 3 Tandrix 8900000000, "
         "999518 Dino2 0, 999519 squidXD2010 0, 999520 xXDarkAxolotlXx 0, "
         "999521 YOU 0, 999522 MadPotatoBoi 0, 999523 Dino 0, "
         "999524 iiWolfii 0"},
        {Board::Income, 1234567.9, 3, 3,
         "1 Quastel 12400000000, 2 Mirbeck 9100000000, 3 Tandrix 8900000000, "
         "492 BigFrog3 1812243, 493 xXSleepyGamerXx 1583756, 494 iiSharkii 1424519, "
         "495 YOU 1234567, 496 Mad_Lemon 1169051, 497 iiBloxii 1088703, "
         "498 robotRBLX2016 1046837"},
        {Board::Income, 8800000000, 3, 3,
         "1 Quastel 12400000000, 2 Mirbeck 9100000000, 3 Tandrix 8900000000, "
         "4 YOU 8800000000, 5 iiCandyii 7298098335, 6 Cursed_Cloud 6032966820, "
         "7 Ytuzanota 4998399780"},
        {Board::Income, 9100000000, 3, 3,
         "1 Quastel 12400000000, 2 YOU 9100000000, 3 Mirbeck 9100000000, "
         "4 Tandrix 8900000000, 5 iiCandyii 7381031271"},
        {Board::Income, 12400000000, 3, 3,
         "1 YOU 12400000000, 2 Quastel 12400000000, 3 Mirbeck 9100000000, "
         "4 Tandrix 8900000000"},
        {Board::Income, 1e15, 3, 3,
         "1 YOU 1000000000000000, 2 Quastel 12400000000, 3 Mirbeck 9100000000, "
         "4 Tandrix 8900000000"},
        // The curve, not the third top player, fills the fourth place and on.
        {Board::Income, -3, 6, 1,
         "1 Quastel 12400000000, 2 Mirbeck 9100000000, 3 Tandrix 8900000000, "
         "4 mihuse 8899999999, 5 iiCandyii 5898753592, 6 Cursed_Cloud 4215112017, "
         "999520 xXDarkAxolotlXx 0, 999521 YOU 0, 999522 MadPotatoBoi 0"},
        {Board::Index, 30, 3, 3,
         "1 Quastel 129, 2 Mirbeck 92, 3 Tandrix 76, "
         "6926 xXSillyBunnyXx 31, 6927 Vorufofib 31, 6928 HyperDemonz 30, "
         "6929 YOU 30, 6930 bigFrog22 30, 6931 NotSword99 29, "
         "6932 Shadow_Turtle 28"},
        {Board::Index, 75, 3, 3,
         "1 Quastel 129, 2 Mirbeck 92, 3 Tandrix 76, "
         "4 YOU 75, 5 iiPickleii 74, 6 xXFluffyCloudXx 73, "
         "7 bloxPro11 72"},
        {Board::Index, 76, 3, 3,
         "1 Quastel 129, 2 Mirbeck 92, 3 YOU 76, "
         "4 Tandrix 76, 5 iiPickleii 75, 6 xXFluffyCloudXx 74"},
        {Board::Index, 92, 3, 3, "1 Quastel 129, 2 YOU 92, 3 Mirbeck 92, 4 Tandrix 76, 5 iiPickleii 75"},
        {Board::Index, -5, 10, 0,
         "1 Quastel 129, 2 Mirbeck 92, 3 Tandrix 76, 4 Puppy2018 75, 5 iiPickleii 73, 6 xXFluffyCloudXx 72, "
         "7 bloxPro11 71, 8 richZombie2012 70, 9 Mini_Goat 70, 10 SleepyTigerPlays 69, 999521 YOU 0"},
    };
    for (const auto& [board, score, top, around, expected] : cases) {
        const auto rows = FakeLeaderboard::Build(board, score, top, around);
        EXPECT_EQ(Describe(rows), expected) << score;
        // The text does not show the flag, so it is checked apart: exactly one row carries it, and
        // that is the one named YOU.
        EXPECT_EQ(std::ranges::count(rows, true, &FakeLeaderboard::Row::IsPlayer), 1) << score;
        EXPECT_TRUE(std::ranges::find(rows, "YOU", &FakeLeaderboard::Row::Name)->IsPlayer) << score;
    }
}

TEST_F(Leaderboard, NamesAreTheSameEverywhere)
{
    std::uint32_t checksum = 0;
    // Odd positions use salt 1 and even ones salt 0. The unsigned sum wraps at 32 bits by design
    // of the language, so it is the same on every platform, and a change to one letter shifts the
    // result.
    for (int position = 1; position <= 5000; ++position) {
        for (const char letter : FakeLeaderboardNames::Get(position % 2, position))
            checksum = checksum * 31 + static_cast<std::uint32_t>(letter);
    }
    EXPECT_EQ(checksum, 1566712779U);

    // The high half of a position counts too, and so does any salt.
    const std::tuple<int, std::int64_t, const char*> names[] = {
        {0, 5'000'000'000, "gamerDev3"}, {1, (std::int64_t{1} << 40) + 7, "iiBear2018"}, {7, 123, "Monkey69"}};
    for (const auto& [salt, position, name] : names)
        EXPECT_EQ(FakeLeaderboardNames::Get(salt, position), name) << position;
}

TEST_F(Leaderboard, TheTableMarksThePlayerAndTheGapsAndLetsNoMarkupIn)
{
    // One row for each rule: angle brackets in a name are swapped for harmless look-alikes, a
    // blank name becomes Player, and the jump from 2 to 9 leaves an empty line. The player's row
    // is coloured, and its 7.9 is cut to 7.
    const FakeLeaderboard::Row rows[] = {{1, "<color=#F00>", 1500}, {2, " ", 20}, {9, "YOU", 7.9, true}};
    EXPECT_EQ(LeaderboardTexts::FormatTable(rows, false),
              "1. ‹color=#F00›<pos=82%>1500\n2. Player<pos=82%>20\n\n<color=#FFE000>9. YOU<pos=82%>7</color>");
    EXPECT_TRUE(LeaderboardTexts::FormatTable(rows, true).find("<pos=82%>1.5K\n") != std::string::npos);
    EXPECT_EQ(LeaderboardTexts::FormatTable({}, true), "—");
}

TEST_F(Leaderboard, TheDriftWorsensAllButTheTopRanksAndWearsOff)
{
    // A saved value below 1 must not improve a rank, so it acts as 1.
    RestartWithDrift(0.5f);
    EXPECT_EQ(Drift::Apply(1000), 1000);

    // A saved 2 does not double the rank: 1000 becomes 1350. Far down the effect is smaller,
    // 999521 becoming 1248907, about a quarter more, while rank 3 stays. The names beside the
    // player follow the new positions.
    RestartWithDrift(2);
    EXPECT_EQ(Drift::Apply(1000), 1350);
    EXPECT_EQ(FakeLeaderboard::GetPlayerPosition(Board::Index, 76), 3);
    EXPECT_EQ(Describe(FakeLeaderboard::Build(Board::Income, 0, 3, 3)),
              "1 Quastel 12400000000, 2 Mirbeck 9100000000, 3 Tandrix 8900000000, 1248904 LlamaPlays2011 0, "
              "1248905 TurboCookie 0, 1248906 cursed_Storm 0, 1248907 YOU 0");

    // Wearing off goes by the seconds passed in: 60 bring 1350 to 1320, and 8 more to 1310.
    Drift::Tick(60);
    EXPECT_EQ(Drift::Apply(1000), 1320);
    Drift::Tick(8);
    EXPECT_EQ(Drift::Apply(1000), 1310);
    // Flushed before the restart so that the new run goes on from the worn value, not from the 2
    // saved at first.
    Drift::Flush();
    Restart();
    EXPECT_EQ(Drift::Apply(1000), 1310);
    // However long the tick, the drift ends at exactly 1 and does not go below it.
    Drift::Tick(1e6f);
    EXPECT_EQ(Drift::Current(), 1);
}

TEST_F(Leaderboard, QuittingAndALongAbsenceEachCostRanks)
{
    // The watcher is what makes absence and quitting count; the test before this one restarts
    // without it and keeps its rank.
    Drift::EnsureWatcher();
    StayInBackground(89);
    EXPECT_EQ(Drift::Current(), 1);

    // The limit is 90 seconds: 89 cost nothing. The cost is a factor that varies between 1.03 and
    // 1.09, hence the middle value with a tolerance.
    StayInBackground(90);
    const float afterAbsence = Drift::Current();
    EXPECT_NEAR(afterAbsence, 1.06f, 0.0301f);

    // Quitting multiplies what is already there, so the new drift is divided by the old one to get
    // the second factor alone.
    Restart();
    EXPECT_NEAR(Drift::Current() / afterAbsence, 1.06f, 0.0301f);
}
