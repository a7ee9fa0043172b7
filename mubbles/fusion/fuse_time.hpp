#pragma once

#include <chrono>
#include <cstdint>

/// In ticks of 100 nanoseconds, the unit in which a fusion's end is saved.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A fusion's moments are spans since 0001-01-01 00:00 UTC.
namespace FuseTime {

TimeSpan Now();
/// The saved form: the ticks in the low 62 bits, and bit 62 set to say UTC.
std::int64_t Encode(TimeSpan moment);
TimeSpan Decode(std::int64_t saved);

} // namespace FuseTime
