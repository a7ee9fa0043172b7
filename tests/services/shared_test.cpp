/*
 * Checks how saved values are read when they are absent, damaged or out of range, and how a roll
 * is split among weights. The tests of saved values put values or raw text into the store, restart
 * where they need to read it afresh, and also watch the log, where a damaged value leaves a line
 * and an absent one does not.
 */
#include "services/shared/saved.hpp"
#include "services/shared/weighted_pick.hpp"
#include "tests/support/sdk_test.hpp"

namespace {

class SavedTest : public SdkTest {};

} // namespace

TEST_F(SavedTest, ADamagedValueIsLoggedAndAnswersTheFallback)
{
    RestartWithStoredText(R"({"text": "!?", "huge": 99999999999, "far": 1e300, "many": 5000, "below": -4, "good": 7})");
    EXPECT_EQ(Saved::Int("good"), 7);
    EXPECT_EQ(Saved::IntInRange("absent", 0, 5, -1), -1);
    EXPECT_FALSE(Saved::Double("absent") || Saved::Int64("absent"));
    EXPECT_FALSE(log.Contains("[Saved]"));

    EXPECT_EQ(Saved::Int("text", 3), 3);
    EXPECT_EQ(Saved::Int("huge", 3), 3);
    EXPECT_EQ(Saved::Float("far", 1), 1);
    EXPECT_EQ(Saved::String("text", "none"), "none");
    EXPECT_EQ(Saved::IntInRange("good", 0, 6, -1), -1);
    // 5000 comes out as 24 and -4 as 0, so a count ends at the nearer bound.
    EXPECT_EQ(Saved::Count("many", 24), 24);
    EXPECT_EQ(Saved::Count("below", 24), 0);
    // One line for each of the seven reads since the last check of the log, so "text", read as a
    // number and as a string, counts twice.
    EXPECT_EQ(log.Count("[Saved]"), 7);
}

TEST_F(SavedTest, AnEmptyTextIsStoredAtOnceAsNoKeyAndWithoutAnError)
{
    Saved::SetString("cell", "Blip", true);
    Step();
    const auto filled = StoredText();
    Saved::SetString("cell", "", true);
    Step();
    EXPECT_NE(StoredText(), filled);
    Restart();
    EXPECT_FALSE(TovaskSDK::Prefs().HasKey("cell"));
    EXPECT_FALSE(log.Contains("EncodeBase64"));
}

TEST_F(SavedTest, NumbersKeptAsTextComeBackExactlyOrNotAtAll)
{
    Saved::SetDouble("cash", 0.1 + 0.2, true);
    // Doubles of this size cannot hold an odd number, so a detour through double would lose the
    // final 1.
    Saved::SetInt64("time", 638'000'000'000'000'001, true);
    Restart();
    EXPECT_EQ(Saved::Double("cash"), 0.1 + 0.2);
    EXPECT_EQ(Saved::Int64("time"), 638'000'000'000'000'001);
    EXPECT_FALSE(Saved::Int64("cash"));

    using Read = std::optional<double>;
    const std::tuple<const char*, Read, Read> cases[] = {
        {" 1e3 ", 1000, 1000}, {"¤1,250.5", {}, 1250.5}, {"(12)", {}, -12},
        {"12-", {}, -12},      {"NaN", {}, {}},          {"Infinity", {}, {}},
    };
    for (const auto& [text, plain, any] : cases) {
        TovaskSDK::Prefs().SetString("cash", text, false);
        EXPECT_EQ(Saved::Double("cash"), plain) << text;
        EXPECT_EQ(Saved::Double("cash", Saved::NumberStyle::Any), any) << text;
    }
}

TEST(WeightedPickTest, SplitsTheRollByWeightAndSkipsTheWeightless)
{
    const std::vector<float> weights{0, 1, -5, 3, 0};
    // The weights that count are 1 and 3, so index 1 has the first quarter, with 0.25 itself, and
    // index 3 the rest. A roll of 0 passes over the weightless first item, and a roll of 1 does
    // not run on to the last.
    for (const auto& [roll, index] : {std::pair{0.0f, 1}, {0.25f, 1}, {0.26f, 3}, {1.0f, 3}})
        EXPECT_EQ(PickWeighted(weights, std::identity(), roll), &weights[index]) << roll;
    EXPECT_FALSE(PickWeighted(
        weights, [](float) { return 0; }, 0.5f));
}
