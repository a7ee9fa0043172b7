/*
 * Lets an automatic player loose at 20 frames a second and requires it to rob the lake before 600
 * played seconds, printing its setbacks if it fails.
 */
#include "tests/support/journey_test.hpp"
#include "tools/autoplay/autoplayer.hpp"

namespace {

class Balance : public JourneyTest {
protected:
    Balance() { options.frameSeconds = 1.0 / 20; }
};

TEST_F(Balance, ASensiblePlayerRobsTheLakeWithinTenMinutes)
{
    constexpr double TenMinutes = 600;
    Autoplayer player(*game);
    player.PlayUntil([&] { return player.HasRobbed(PetArea::Lake); }, TenMinutes);
    EXPECT_LT(game->SecondsPlayed(), TenMinutes) << testing::PrintToString(player.Setbacks());
}

} // namespace
