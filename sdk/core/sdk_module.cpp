/*
 * Publishes a module's log lines on the bus as LoggerSharedEvent, with the module itself as the
 * source.
 */
#include "sdk/core/sdk_module.hpp"

#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/shared_events.hpp"

void SdkModule::LogMessage(std::string message) const
{
    eventAggregator.Publish(LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

void SdkModule::LogError(std::string message) const
{
    eventAggregator.Publish(LoggerSharedEvent::CreateError(*this, std::move(message)));
}
