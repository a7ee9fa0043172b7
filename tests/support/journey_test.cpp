#include "tests/support/journey_test.hpp"

void JourneyTest::TearDown()
{
    if (game) {
        EXPECT_EQ(CaughtExceptionCount(), 0) << testing::PrintToString(log.Lines(Log::Level::Error));
    }
    game.reset();
}

void JourneyTest::Launch()
{
    game.emplace(options);
    game->AcceptConsent();
}
