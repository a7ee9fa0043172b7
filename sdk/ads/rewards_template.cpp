/*
 * Looks up the action for a reward tag, announces it on the event bus and then runs it.
 */
#include "sdk/ads/rewards_template.hpp"

#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/shared_events.hpp"

#include <stdexcept>

void BaseRewardsTemplate::GiveReward(const std::string& rewardTag)
{
    const auto entry = Actions().find(rewardTag);
    if (entry == Actions().end())
        throw std::out_of_range("There is no (" + rewardTag + ") in rewards template.");

    // A copy, because a one-time reward may remove its own entry.
    const std::function<void()> action = entry->second;
    // Needs Initialize to have been called, as the pointer is null until then.
    eventAggregator->Publish(
        LoggerSharedEvent::CreateMessage(*this, "Invoking reward (" + rewardTag + ") in rewards template."));
    action();
}
