#pragma once

#include "engine/core/guard.hpp"
#include "engine/core/ref.hpp"

#include <functional>
#include <memory>
#include <vector>

/// Owns subscriptions on behalf of a plain object, or of a component that listens only while it is enabled.
class Subscriptions final : public Tracked {
public:
    /// Ends every subscription made with this owner so far.
    void Clear() { RenewIdentity(); }
};

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy has no listeners: instantiated components subscribe for themselves when they wake.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    /// Ends all of the owner's subscriptions to this event.
    void Unsubscribe(const Tracked& owner);
    void UnsubscribeAll();
    bool HasListeners() const;

protected:
    struct Listener {
        virtual ~Listener() = default;
        bool IsLive() const { return HandleTable::Resolve(owner) != nullptr; }

        Handle owner;
    };

    struct Listeners {
        std::vector<std::unique_ptr<Listener>> entries;
        int raiseDepth = 0;
    };

    /// One walk over the listeners. It keeps them alive even if the event itself dies in a handler.
    class Raising {
    public:
        explicit Raising(const EventBase& event);
        ~Raising();
        Listener* Next();

    private:
        std::shared_ptr<Listeners> listeners;
        std::size_t next = 0;
        std::size_t end = 0;
    };

    void Add(const Tracked& owner, std::unique_ptr<Listener> listener);

private:
    std::shared_ptr<Listeners> listeners;
};

/// A synchronous notice, delivered in subscription order. A subscription ends with its owner (a component, an
/// object or a Subscriptions). Handlers may subscribe and unsubscribe; those who join hear the next raise.
template <typename... Args>
class Event : public EventBase {
public:
    /// The handler takes all of the event's arguments or none. It may be a member function of the owner.
    template <typename Owner, typename Handler>
    void Subscribe(Owner& owner, Handler handler)
    {
        auto listener = std::make_unique<TypedListener>();
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            listener->call = std::move(handler);
        else if constexpr (std::is_invocable_v<Handler&>)
            listener->call = [handler = std::move(handler)](Args...) mutable { handler(); };
        else if constexpr (std::is_invocable_v<Handler&, Owner&, Args...>)
            listener->call = [&owner, handler](Args... args) { std::invoke(handler, owner, args...); };
        else
            listener->call = [&owner, handler](Args...) { std::invoke(handler, owner); };
        Add(owner, std::move(listener));
    }

    /// A handler that throws ends the raise, and the exception reaches the caller.
    void Raise(Args... args) const
    {
        Raising raising(*this);
        while (Listener* listener = raising.Next())
            static_cast<TypedListener*>(listener)->call(args...);
    }

    /// A handler that throws is logged, and the rest still run.
    void RaiseGuarded(Args... args) const
    {
        Raising raising(*this);
        while (Listener* listener = raising.Next())
            Guarded([&] { static_cast<TypedListener*>(listener)->call(args...); });
    }

private:
    struct TypedListener final : Listener {
        std::function<void(Args...)> call;
    };
};
