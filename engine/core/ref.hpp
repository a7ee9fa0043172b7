#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class Tracked;

/// A place in the handle table and the life of that place it refers to. The default handle refers to nothing.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// The table behind every Ref. It outlives each run of the engine, so a handle left in a static is merely dead in
/// the next run. Main thread only.
class HandleTable {
public:
    static Tracked* Resolve(Handle handle)
    {
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }

    /// What a copy of the handle refers to: the same target, unless that target is being instantiated right now.
    static Handle Copy(Handle handle) { return copyDepth == 0 ? handle : Redirect(handle); }

    /// True while the components of a template are being copy-constructed.
    static bool IsInstantiating() { return copyDepth != 0; }

    [[noreturn]] static void ThrowAbsent();

private:
    friend class Tracked;
    friend class TreeCopy;

    struct Slot {
        Tracked* target;
        std::uint32_t generation;
        /// The next free slot while this one is free; the slot of the target's copy while it is being instantiated.
        std::uint32_t link;
    };

    static Handle Acquire(Tracked* target);
    static void Release(Handle handle);
    static Handle Redirect(Handle handle);

    static Slot nowhere;
    static inline Slot* slots = &nowhere;
    static inline int copyDepth = 0;
};

/// Base of whatever a Ref can point at and of whatever can own a subscription. A copy has an identity of its own.
class Tracked {
public:
    virtual ~Tracked();
    Tracked& operator=(const Tracked&) = delete;

    Handle Identity() const { return handle; }

protected:
    Tracked();
    Tracked(const Tracked& original);

    /// Kills every handle given out so far.
    void RenewIdentity();

private:
    Handle handle;
};

/// A reference that tests false once its target is destroyed, and throws when followed then. T may be incomplete
/// where the Ref is only declared, and may be an interface that a component implements. It converts to T*, which
/// is also how Refs compare.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? IdentityOf(*target) : Handle{}) {}
    Ref(T& target) : handle(IdentityOf(target)) {}
    Ref(const Ref& other) : handle(HandleTable::Copy(other.handle)) {}

    template <typename Derived>
    Ref(const Ref<Derived>& other) requires(std::is_convertible_v<Derived*, T*>) : Ref(static_cast<T*>(other.Get()))
    {}

    Ref& operator=(const Ref&) = default;
    ~Ref() = default;

    /// The target, or null. Keep the pointer no longer than the frame.
    T* Get() const
    {
        if constexpr (std::is_base_of_v<Tracked, T>)
            return static_cast<T*>(HandleTable::Resolve(handle));
        else
            return dynamic_cast<T*>(HandleTable::Resolve(handle));
    }

    T& operator*() const
    {
        T* target = Get();
        if (!target)
            HandleTable::ThrowAbsent();
        return *target;
    }

    T* operator->() const { return &**this; }
    operator T*() const { return Get(); }
    explicit operator bool() const { return HandleTable::Resolve(handle) != nullptr; }

private:
    static Handle IdentityOf(T& target)
    {
        if constexpr (std::is_base_of_v<Tracked, T>)
            return target.Identity();
        else
            return dynamic_cast<const Tracked&>(target).Identity();
    }

    Handle handle;
};

/// Run-time state that an instantiated copy must not inherit (a place in a registry, an owned resource): the copy
/// starts with a fresh T.
template <typename T>
struct NotCopied : T {
    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}
    NotCopied& operator=(const NotCopied&) = delete;
    ~NotCopied() = default;
    using T::operator=;
};
