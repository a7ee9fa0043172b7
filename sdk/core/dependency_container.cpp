/*
 * Maps a type to an untyped pointer; storing again overwrites.
 */
#include "sdk/core/dependency_container.hpp"

#include "sdk/core/type_names.hpp"

#include <stdexcept>

void DependencyContainer::Store(const std::type_info& type, void* instance)
{
    container[type] = instance;
}

void* DependencyContainer::Find(const std::type_info& type) const
{
    const auto entry = container.find(type);
    // Only a missing entry throws; a stored null is returned like any other pointer.
    if (entry == container.end())
        throw std::logic_error("No registration for type " + FullTypeName(type) + " found.");
    return entry->second;
}
