#pragma once

#include "engine/core/component_registry.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

#include <functional>

/// The objects that exist, and the searches over them. No search finds a template.
namespace Scene {

/// Destroys all but the persistent objects, runs `build` with everything it makes asleep, wakes the result and raises
/// Loaded. Not to be called from inside a frame.
void Load(const std::function<void()>& build);
Event<>& Loaded();

const std::vector<Object*>& Roots();
/// Templates included.
int ObjectCount();

/// The first object, depth first, with this name, or whose path ends in these '/'-separated names. Walks the scene.
Object* FindByName(std::string_view nameOrPathTail, Inactive inactive = Inactive::Skip);
/// The first active object with the tag. Walks the scene.
Object* FindByTag(std::string_view tag);

/// The oldest component that is a T. It looks only at components of matching classes.
template <typename T>
T* Find(Inactive inactive = Inactive::Skip)
{
    return dynamic_cast<T*>(ComponentRegistry::First(ComponentRegistry::QueryFor<T>(), inactive));
}

/// Every component that is a T, oldest first.
template <typename T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<T*> found;
    for (Component* component : ComponentRegistry::All(ComponentRegistry::QueryFor<T>(), inactive))
        found.push_back(dynamic_cast<T*>(component));
    return found;
}

} // namespace Scene
