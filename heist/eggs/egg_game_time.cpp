/*
 * Reads the clock that hatching is timed by and formats waits as text, showing negative ones as
 * zero.
 */
#include "heist/eggs/egg_game_time.hpp"

#include "sdk/tovask_sdk.hpp"

#include <fmt/format.h>

namespace EggGameTime {

std::int64_t CurrentUnixSeconds()
{
    return TovaskSDK::Time().CurrentDate().ToUnixSeconds();
}

std::string FormatMinutes(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FormatTime(std::int64_t seconds)
{
    constexpr int hour = 3600;
    // 3725 seconds give 1 hour and 125 left over, so "01" and "02:05" make "01:02:05".
    return seconds < hour ? FormatMinutes(seconds)
                          : fmt::format("{:02}:{}", seconds / hour, FormatMinutes(seconds % hour));
}

} // namespace EggGameTime
