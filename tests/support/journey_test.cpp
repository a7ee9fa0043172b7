/*
 * Starts the game from the fixture's options and, at teardown, reports caught exceptions before
 * destroying it.
 */
#include "tests/support/journey_test.hpp"

#include <fmt/format.h>

void JourneyTest::TearDown()
{
    if (game) {
        EXPECT_EQ(CaughtExceptionCount(), 0) << testing::PrintToString(log.Lines(Log::Level::Error));
    }
    game.reset();
}

void JourneyTest::Launch()
{
    // Emplacing destroys a previous game before the new one is constructed.
    game.emplace(options);
    game->AcceptConsent();
}

std::string ScreenName(const testing::TestParamInfo<Display>& info)
{
    return fmt::format("{}x{}{}", info.param.size.x, info.param.size.y, info.param.touch ? "ByTouch" : "");
}
