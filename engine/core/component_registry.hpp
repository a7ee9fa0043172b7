#pragma once

#include "engine/core/object.hpp"

#include <optional>
#include <vector>

/// Every component in existence, listed by class, so that finding by type need not walk the scene.
class ComponentRegistry {
public:
    /// Which classes answer to one C++ type. It asks once per class and remembers.
    struct Query {
        bool (*matches)(const Component*);
        std::vector<std::optional<bool>> answers;
    };

    template <typename T>
    static Query& QueryFor()
    {
        static Query query{[](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; }, {}};
        return query;
    }

    static Component* First(Query& query, Inactive inactive);
    static std::vector<Component*> All(Query& query, Inactive inactive);

    static void Add(Component& component);
    static void Remove(Component& component);

private:
    template <typename Visit>
    static void ForEachClass(Query& query, Visit visit);
};
