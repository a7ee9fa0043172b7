/*
 * Sizes the reward as a share of the player's points, held between set percentages and rounded to
 * a number that reads well. The gap to the guard decides which share applies.
 */
#include "player/speed/guard_speed_reward.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Of the player's points.
constexpr int GuardRewardMinimumPercent = 5;
constexpr int GuardRewardDefaultPercent = 10;
constexpr int GuardRewardPreferredMaximumPercent = 15;
constexpr int GuardRewardMaximumPercent = 25;

double RoundToNiceNumber(double value, bool roundUp)
{
    if (value <= 1)
        return 1;
    // The step keeps two leading digits: 1234 has a step of 100 and gives 1200 or 1300. Below 100
    // the step stays 1.
    const double step = std::pow(10.0, std::max(0.0, std::floor(std::log10(value)) - 1));
    return std::max(1.0, step * (roundUp ? std::ceil(value / step) : std::floor(value / step)));
}

} // namespace

double RoundDownToNiceNumber(double value)
{
    return RoundToNiceNumber(value, false);
}

double RoundUpToNiceNumber(double value)
{
    return RoundToNiceNumber(value, true);
}

double CalculateGuardSpeedReward(double playerSpeedPoints, double guardSpeedPoints)
{
    const double points = std::max(1.0, playerSpeedPoints);
    const auto share = [points](int percent) { return points * (percent / 100.0); };
    const double preferredMaximum = share(GuardRewardPreferredMaximumPercent);
    const double maximum = share(GuardRewardMaximumPercent);
    // The extra 1 puts the player one point ahead of the guard, not level.
    const double gap = guardSpeedPoints - points + 1;

    if (guardSpeedPoints < points)
        return RoundDownToNiceNumber(share(GuardRewardDefaultPercent));
    if (gap > maximum)
        return RoundDownToNiceNumber(preferredMaximum);

    const double needed = std::max(share(GuardRewardMinimumPercent), gap);
    const double limit = needed <= preferredMaximum ? preferredMaximum : maximum;
    const double nice = RoundUpToNiceNumber(needed);
    // If rounding up overshoots the limit, the bare whole number is used: with 1010 points and a
    // gap of 251, 260 exceeds 252.5, so 251 is offered.
    const double reward = nice <= limit ? nice : std::ceil(needed);
    return reward <= maximum ? reward : 0;
}
