/*
 * Launches the game on a save written by hand, changes the cash, and reads the file back with a
 * plain JSON reader and Base64 decoder of the tests' own. A mistake that the game's writer and
 * reader share would therefore still show.
 */
#include "engine/core/files.hpp"
#include "engine/ui/text.hpp"
#include "player/economy/cash_manager.hpp"
#include "tests/support/journey_test.hpp"
#include "tests/support/plain_json.hpp"
#include "tools/driver/temporary_folder.hpp"

#include <charconv>

namespace {

/// A save as a player of an earlier version might have it: written by hand, in the stored form.
class HandWrittenSave : public JourneyTest {
protected:
    // The file and the option must be in place before Launch, as the save is loaded from there.
    void SetUp() override
    {
        // 1234567.5 and 45, as invariant text in Base64.
        ReplaceFileAtomically(folder.Path() / "prefs.json", R"({"json-data": "{\"cash\":\"MTIzNDU2Ny41\",)"
                                                            R"(\"speed_points_double\":\"NDU=\",)"
                                                            R"(\"leaderboard_rank_drift\":1.0,\"kept\":7}"})");
        options.saveFolder = folder.Path();
        Launch();
    }

    static double DoubleOf(std::string_view text)
    {
        double value = 0;
        EXPECT_EQ(std::from_chars(text.data(), text.data() + text.size(), value).ec, std::errc()) << text;
        return value;
    }

    TemporaryFolder folder;
};

TEST_F(HandWrittenSave, LoadsAndWhatTheGameWritesReadsBackInAnotherReader)
{
    EXPECT_EQ(GameDriver::Named("CashCounter/Value").Get<Text>()->text, "$1.23M");
    EXPECT_EQ(GameDriver::Named("SpeedCounter/Value").Get<Text>()->text, "45");

    // 1234567.5 less 0.25 is 1234567.25. Both are exact as doubles, so the text can be compared to
    // the last digit.
    ASSERT_TRUE(CashManager::Instance()->TrySpend(0.25));
    // The pause gets the save written while the game keeps running.
    game->Notify(AppNotice::Paused);
    game->Step();

    const PlainJson file = PlainJson::Parse(ReadWholeFile(folder.Path() / "prefs.json").value());
    const PlainJson store = PlainJson::Parse(file["json-data"].text);
    EXPECT_EQ(DecodeBase64Plainly(store["cash"].text), "1234567.25");
    // A key that the test made up must survive the rewrite.
    EXPECT_EQ(store["kept"].text, "7");
    // The number must still be written as a fraction and not as a bare 1. Its value may have grown
    // during play, hence the lower bound.
    EXPECT_EQ(store["leaderboard_rank_drift"].kind, PlainJson::Kind::Fraction);
    EXPECT_GE(DoubleOf(store["leaderboard_rank_drift"].text), 1);
    game->Notify(AppNotice::Resumed);
}

} // namespace
