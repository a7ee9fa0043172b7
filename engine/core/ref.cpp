/*
 * Gives each Tracked object a slot in a growing table, so that a handle can tell whether its
 * target still lives. Acquire prefers a freed slot to a new one, and Release raises the
 * generation, which kills the old handles. Growth keeps every index, so handles outlast it.
 */
#include "engine/core/ref.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

// Plain statics, so that the table is there before the first static Ref and after the last.
std::uint32_t slotCount = 1;
std::uint32_t slotCapacity = 1;
std::uint32_t firstFree = 0;

} // namespace

// Slot 0 never gets a target, so the default handle resolves to null even before a table is
// allocated.
HandleTable::Slot HandleTable::nowhere{nullptr, 0, 0};

void HandleTable::ThrowAbsent()
{
    throw std::logic_error("followed a reference to something that is absent or destroyed");
}

Handle HandleTable::Acquire(Tracked* target)
{
    std::uint32_t index = firstFree;
    if (index != 0) {
        firstFree = slots[index].link;
    } else {
        if (slotCount == slotCapacity) {
            slotCapacity = std::max(4096U, slotCapacity * 2);
            Slot* grown = new Slot[slotCapacity]();
            std::copy_n(slots, slotCount, grown);
            if (slots != &nowhere)
                delete[] slots;
            slots = grown;
        }
        index = slotCount++;
    }
    slots[index].target = target;
    slots[index].link = 0;
    return {index, slots[index].generation};
}

void HandleTable::Release(Handle handle)
{
    slots[handle.index] = {nullptr, handle.generation + 1, firstFree};
    firstFree = handle.index;
}

Handle HandleTable::Redirect(Handle handle)
{
    // In a freed slot link is the next free one, so a dead handle must not follow it.
    if (!Resolve(handle))
        return handle;
    const std::uint32_t copy = slots[handle.index].link;
    return copy == 0 ? handle : Handle{copy, slots[copy].generation};
}

Tracked::Tracked() : handle(HandleTable::Acquire(this)) {}

Tracked::Tracked(const Tracked& original) : handle(HandleTable::Copy(original.handle))
{
    // Getting the same handle back means that no slot was set aside for this copy, which then
    // takes its own.
    if (handle == original.handle)
        handle = HandleTable::Acquire(this);
    else
        HandleTable::slots[handle.index].target = this;
}

Tracked::~Tracked()
{
    HandleTable::Release(handle);
}

void Tracked::RenewIdentity()
{
    // The slot and this object's handle change together, so the object still resolves under its
    // new identity.
    handle.generation = ++HandleTable::slots[handle.index].generation;
}
