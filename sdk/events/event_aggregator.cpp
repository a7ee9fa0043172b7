/*
 * Keeps one subscriber list per event type. The templates in the header do the casts to and from
 * void*.
 */
#include "sdk/events/event_aggregator.hpp"

#include <algorithm>

const IEventAggregator::SubscriberList* EventAggregator::Find(std::type_index eventType) const
{
    const auto list = subscribers.find(eventType);
    return list == subscribers.end() ? nullptr : &list->second;
}

void EventAggregator::Add(std::type_index eventType, void* subscriber)
{
    SubscriberList& list = subscribers[eventType];
    list.entries.push_back(subscriber);
    // Publish compares this count after each delivery to notice a changed list.
    ++list.revision;
}

void EventAggregator::Remove(std::type_index eventType, void* subscriber)
{
    const auto found = subscribers.find(eventType);
    if (found == subscribers.end())
        return;
    SubscriberList& list = found->second;
    const auto entry = std::find(list.entries.begin(), list.entries.end(), subscriber);
    if (entry == list.entries.end())
        return;
    // Erasing in place keeps the delivery order. An emptied list stays in the map, since a running
    // Publish may still point to it.
    list.entries.erase(entry);
    ++list.revision;
}
