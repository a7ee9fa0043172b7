/*
 * Measures moments from the first day of year 1 and saves them with bit 62 set, which Decode
 * strips off again.
 */
#include "mubbles/fusion/fuse_time.hpp"

#include "engine/platform/device.hpp"

namespace {

constexpr std::int64_t UtcMark = std::int64_t{1} << 62;
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

} // namespace

TimeSpan FuseTime::Now()
{
    return WallClock::UtcNow() - FirstDay;
}

std::int64_t FuseTime::Encode(TimeSpan moment)
{
    return moment.count() | UtcMark;
}

TimeSpan FuseTime::Decode(std::int64_t saved)
{
    return TimeSpan(saved & (UtcMark - 1));
}
