#pragma once

#include "engine/core/object.hpp"

/// Copies an object tree, live or stored, with its name and local pose. Components are copy-constructed: a Ref into
/// the tree comes out pointing at the copy, while events, tween and routine handles and NotCopied members come out
/// empty. The copy wakes before this returns, if it is active.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// The same, but the copy has this world pose by the time it wakes.
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

/// Copies the component's whole object and returns the component's twin.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr)
{
    return *Instantiate(original.Owner(), parent).template Get<T>();
}

/// The root made with Object::CreateTemplate under this name, or null.
Object* FindTemplate(std::string_view name);

/// The T on that root, or null.
template <std::derived_from<Component> T>
T* FindTemplate(std::string_view name)
{
    const Object* root = FindTemplate(name);
    return root ? root->Get<T>() : nullptr;
}
