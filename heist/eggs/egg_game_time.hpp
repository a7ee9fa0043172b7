#pragma once

#include <cstdint>
#include <string>

namespace EggGameTime {

/// The hatch clock. It is the wall clock, so it runs on while the game is closed and jumps when the device's does.
std::int64_t CurrentUnixSeconds();

/// "05:07". Minutes go on past 59.
std::string FormatMinutes(std::int64_t seconds);
/// "05:07", and from an hour on "01:02:05".
std::string FormatTime(std::int64_t seconds);

} // namespace EggGameTime
