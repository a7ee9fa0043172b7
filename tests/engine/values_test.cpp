/*
 * Pins down the small value helpers that other code builds on: writing and reading numbers,
 * rotations and angles, conversion to whole numbers, random draws, typed reads from JSON, and the
 * log. The tests do not build on one another, but the decimal separator, the random seed and the
 * log are shared by the whole process, so a test that changes one of them affects what runs after
 * it.
 */
#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/core/random.hpp"

#include <gmock/gmock.h>

#include <set>

namespace {

TEST(NumberText, WritesEveryForm)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // Rounding works on the decimal digits as written, halves going away from zero: 1.005 is
    // stored slightly below that value and still gives 1.01, and -2.5 gives -3. A negative that
    // rounds to zero loses its sign. G17 writes up to 17 digits, so 0.1 shows its tail, while R
    // writes the shortest text that reads back the same. They change to an exponent at different
    // sizes: R does at 1e15, G17 not yet at 1e16.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.005, "0.##", "1.01"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {-0.004, "0.##", "0"},
        {0.0004, "0.##", "0"},
        {999.995, "0.##", "1000"},
        {1.5, "0.##", "1.5"},
        {0.05, "0.#", "0.1"},
        {2, "F1", "2.0"},
        {7, "D2", "07"},
        {123, "00", "123"},
        {1e21, "0", "1000000000000000000000"},
        {400, "G17", "400"},
        {0, "G17", "0"},
        {0.1, "G17", "0.10000000000000001"},
        {1e16, "G17", "10000000000000000"},
        {1e17, "G17", "1E+17"},
        {1e-5, "G17", "1.0000000000000001E-05"},
        {0.0001, "R", "0.0001"},
        {0.1, "R", "0.1"},
        {1e15, "R", "1E+15"},
        {-Infinity, "0", "-Infinity"},
        {std::nan(""), "G17", "NaN"},
    };
    for (const auto& [value, form, text] : cases)
        EXPECT_EQ(NumberText::Invariant(value, form), text) << form;
    // A float keeps its own short digits. Widened to double, 1.15f is about 1.14999998 and would
    // round to 1.1 instead of 1.2.
    EXPECT_EQ(NumberText::Invariant(1.35f, "R"), "1.35");
    EXPECT_EQ(NumberText::Invariant(1.15f, "0.#"), "1.2");

    NumberText::SetLocalSeparator(',');
    EXPECT_EQ(NumberText::Local(1.5, "F1"), "1,5");
    EXPECT_EQ(NumberText::Invariant(1.5, "F1"), "1.5");
    // Put back because the separator would otherwise stay a comma for later tests.
    NumberText::SetLocalSeparator('.');
}

TEST(NumberText, ReadsBackWhatItWroteAndNothingSloppy)
{
    // Chosen to need many digits or to lie near the ends of the range; the value read back must be
    // equal, not just close.
    for (const double value : {0.1 + 0.2, -1e-300, 1.7976931348623157e308, 123456789012345678.0}) {
        for (const char* form : {"G17", "R"})
            EXPECT_EQ(NumberText::ParseDouble(NumberText::Invariant(value, form)), value);
    }
    EXPECT_EQ(NumberText::ParseInteger(" +42 "), 42);
    // A number too large for a double is refused like malformed text, not read as infinity.
    for (const char* text : {"", " ", "1,5", "12abc", "+-1", "1e999"})
        EXPECT_FALSE(NumberText::ParseDouble(text)) << text;
    EXPECT_FALSE(NumberText::ParseInteger("99999999999999999999"));
}

TEST(Math, RotationsFollowTheEnginesConvention)
{
    EXPECT_LT(Distance(Euler(0, 90, 0) * WorldForward, WorldRight), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * WorldForward, -WorldUp), 1e-6f);
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, 130, 45)), {340, 130, 45}), 1e-3f);
    // At a pitch of 90 degrees different yaw and roll pairs give the same rotation, so the
    // rotations are compared and not the angles.
    EXPECT_LT(AngleBetween(Euler(EulerAngles(Euler(90, 30, 50))), Euler(90, 30, 50)), 0.1f);
    for (const Vec3& forward : {Vec3(1, 2, -3), WorldUp, -WorldForward})
        EXPECT_LT(Distance(LookRotation(forward) * WorldForward, Normalized(forward)), 1e-5f);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, ToIntIsSafeForAnyValue)
{
    // The fraction is cut towards zero, values out of range stop at the nearest limit, and NaN
    // becomes 0. A plain cast would be undefined for the last three.
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt<std::int64_t>(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToInt(std::nan("")), 0);
}

TEST(Random, FollowsTheSeedButGuidsDoNot)
{
    // Seeds anew on each call, so two calls must agree on the 200 numbers and still differ in the
    // guid. The upper bound of the range is left out: -1 to 2 gives -1, 0 and 1.
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> numbers(200);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return std::pair(numbers, NewGuid());
    };
    const auto [numbers, guid] = draw();
    EXPECT_EQ(numbers, draw().first);
    EXPECT_NE(guid, draw().second);
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), std::set({-1, 0, 1}));
    EXPECT_THAT(NewGuid(GuidForm::Dashed), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(Data, FaultsNameTheFileAndTheField)
{
    const Data data = Data::Parse(R"({"pets": [{"tint": "#f80"}, {"legs": 2.5, "at": [1, 2]}]})", "pets.json");
    const std::vector<Data> pets = data["pets"].Items();
    EXPECT_EQ(pets[0].Get<Color>("tint"), Color::Hex(0xFF8800));

    // Each message starts with the file name and, for a field, the path to it with its list index.
    // Only the start is compared, so details may follow.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { pets[1].Get<int>("legs"); }, "pets.json: pets[1].legs: must be a whole number"},
        {[&] { pets[1].Get<Vec3>("at"); }, "pets.json: pets[1].at: must be a list of 3 numbers"},
        {[&] { pets[0]["id"]; }, "pets.json: pets[0]: lacks the field \"id\""},
        {[] { Data::Parse("{\n,", "bad.json"); }, "bad.json: parse error at line 2"},
    };
    for (const auto& [read, message] : faults)
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
}

TEST(Log, FoldsARunOfOneLine)
{
    testing::internal::CaptureStderr();
    for (int i = 0; i < 4; ++i)
        Log::Warning("again");
    Log::Info("next {}", 1);
    // Of four equal warnings the first is written and the other three are counted; the count
    // stands before the next different line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "warning again\n        (repeated 3 more times)\ninfo    next 1\n");
}

} // namespace
