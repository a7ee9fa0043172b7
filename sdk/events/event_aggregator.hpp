#pragma once

#include <cstddef>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

template <class E>
class ISubscriber {
public:
    virtual ~ISubscriber() = default;

    virtual void OnEvent(const E& event) = 0;
};

/// The SDK's internal bus: synchronous, re-entrant, keyed by the exact event type. It does not own its subscribers.
class IEventAggregator {
public:
    virtual ~IEventAggregator() = default;

    /// Delivers in subscription order. A subscriber's exception ends the delivery and reaches the publisher, and so
    /// does a std::logic_error when the subscribers of E change meanwhile.
    template <class E>
    void Publish(const E& eventToPublish)
    {
        const SubscriberList* list = Find(typeid(E));
        if (!list)
            return;
        const unsigned revision = list->revision;
        for (std::size_t i = 0; i < list->entries.size(); ++i) {
            static_cast<ISubscriber<E>*>(list->entries[i])->OnEvent(eventToPublish);
            if (list->revision != revision)
                throw std::logic_error("The subscribers of an event changed while it was being delivered.");
        }
    }

    /// Subscribing twice means two deliveries.
    template <class E>
    void Subscribe(ISubscriber<E>& subscriber)
    {
        Add(typeid(E), &subscriber);
    }

    /// Ends the subscriber's earliest subscription, if it has one.
    template <class E>
    void Unsubscribe(ISubscriber<E>& subscriber)
    {
        Remove(typeid(E), &subscriber);
    }

protected:
    struct SubscriberList {
        /// Each points at an ISubscriber of the list's event type.
        std::vector<void*> entries;
        unsigned revision = 0;
    };

private:
    /// A list, once made, keeps its address.
    virtual const SubscriberList* Find(std::type_index eventType) const = 0;
    virtual void Add(std::type_index eventType, void* subscriber) = 0;
    virtual void Remove(std::type_index eventType, void* subscriber) = 0;
};

class EventAggregator final : public IEventAggregator {
private:
    const SubscriberList* Find(std::type_index eventType) const override;
    void Add(std::type_index eventType, void* subscriber) override;
    void Remove(std::type_index eventType, void* subscriber) override;

    std::unordered_map<std::type_index, SubscriberList> subscribers;
};

/// A subscriber for as long as it lives. The bus must outlive it.
template <class E>
class ScopedSubscriber : public ISubscriber<E> {
public:
    explicit ScopedSubscriber(IEventAggregator& bus) : subscribedTo(bus) { subscribedTo.Subscribe<E>(*this); }
    ScopedSubscriber(const ScopedSubscriber&) = delete;
    ScopedSubscriber& operator=(const ScopedSubscriber&) = delete;
    ~ScopedSubscriber() override { subscribedTo.Unsubscribe<E>(*this); }

private:
    IEventAggregator& subscribedTo;
};
