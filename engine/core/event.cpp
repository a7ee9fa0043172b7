/*
 * Keeps an event's listeners and walks them while handlers subscribe, unsubscribe or destroy the
 * event. Ending a subscription only blanks the listener's owner handle; Next then passes over the
 * entry. Raising shares ownership of the list, and its raiseDepth tells Add whether a walk is
 * under way.
 */
#include "engine/core/event.hpp"

#include <algorithm>

EventBase::~EventBase()
{
    UnsubscribeAll();
}

void EventBase::Unsubscribe(const Tracked& owner)
{
    if (!listeners)
        return;
    for (const auto& listener : listeners->entries) {
        if (listener->owner == owner.Identity())
            listener->owner = {};
    }
}

void EventBase::UnsubscribeAll()
{
    if (!listeners)
        return;
    for (const auto& listener : listeners->entries)
        listener->owner = {};
}

bool EventBase::HasListeners() const
{
    return listeners &&
           std::ranges::any_of(listeners->entries, [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::Add(const Tracked& owner, std::unique_ptr<Listener> listener)
{
    if (!listeners)
        listeners = std::make_shared<Listeners>();
    // Ended subscriptions are only marked, since one may be running; they go when the list would have to grow.
    auto& entries = listeners->entries;
    // Erasing shifts the entries after it, which would spoil the indices of a running walk, so it
    // waits for depth 0.
    if (listeners->raiseDepth == 0 && entries.size() == entries.capacity())
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
    listener->owner = owner.Identity();
    entries.push_back(std::move(listener));
}

EventBase::Raising::Raising(const EventBase& event) : listeners(event.listeners)
{
    if (listeners) {
        ++listeners->raiseDepth;
        // With three entries at this point, a fourth added by a handler lies beyond the end and is
        // not reached.
        end = listeners->entries.size();
    }
}

EventBase::Raising::~Raising()
{
    if (listeners)
        --listeners->raiseDepth;
}

EventBase::Listener* EventBase::Raising::Next()
{
    while (next < end) {
        Listener& listener = *listeners->entries[next++];
        if (listener.IsLive())
            return &listener;
    }
    return nullptr;
}
