#pragma once

#include "engine/core/scene.hpp"

#include <stdexcept>
#include <string_view>
#include <vector>

class Text;

/// The component of which the shipped scene has one, active or not.
template <typename T>
T& TheOnly()
{
    if (T* component = Scene::Find<T>(Inactive::Include))
        return *component;
    throw std::logic_error(std::string("the scene has no ") + typeid(T).name());
}

/// The labels that are being shown, oldest first.
std::vector<const Text*> ShownLabels();
/// Whether one of them contains this text.
bool IsShowing(std::string_view text);

/// The active objects that have a component of the named class, or of a class derived from it.
std::vector<const Object*> ObjectsWithComponent(std::string_view className);
