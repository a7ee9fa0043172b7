/*
 * Announces time-scale wishes on the bus and reads the local date from the wall clock.
 */
#include "sdk/time/engine_time.hpp"

#include "engine/core/number_text.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/master_events.hpp"

EngineTimeScale::EngineTimeScale(IEventAggregator& bus) : SdkModule(bus), scale(Time::Scale()) {}

void EngineTimeScale::SetScale(float value)
{
    scale = value;
    LogMessage("Time scale set to " + NumberText::Local(scale, "R") + ".");
    eventAggregator.Publish(TimeMasterEvent{scale});
}

LocalDateTime EngineDateTime::CurrentDate() const
{
    const std::chrono::seconds offset = WallClock::UtcOffset();
    // Rounds down to the earlier second, before 1970 too. With UTC at 1000 and an offset of 3600
    // the result is {4600, 3600}.
    const auto utc = std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow()).time_since_epoch();
    return {(utc + offset).count(), static_cast<int>(offset.count())};
}
