/*
 * Keeps one linked list per component class and answers searches by C++ type. A query tests each
 * class once, through its first listed component, then walks the lists of the matching classes.
 * Serial numbers, handed out on adding, restore the order of creation across classes.
 */
#include "engine/core/component_registry.hpp"

#include "engine/core/per_run.hpp"

namespace {

/// The ends of one class's list, which is linked through the components, oldest first.
struct ClassList {
    Component* first = nullptr;
    Component* last = nullptr;
};

// Lists and serials start anew in each run, while the queries are static and carry their answers
// over. That works because class ids do not change within a process.
struct Lists {
    std::vector<ClassList> byTypeId;
    std::uint64_t nextSerial = 0;
};

// An active object passes outright. An inactive one needs Inactive::Include and must not be a
// template.
bool IsFindable(const Component& component, Inactive inactive)
{
    return component.Owner().IsActive() || (inactive == Inactive::Include && !component.Owner().IsTemplate());
}

} // namespace

template <typename Visit>
void ComponentRegistry::ForEachClass(Query& query, Visit visit)
{
    const auto& lists = PerRun<Lists>().byTypeId;
    // Grows only, so answers already found are kept when new classes appear.
    query.answers.resize(std::max(query.answers.size(), lists.size()));
    for (std::size_t id = 0; id < lists.size(); ++id) {
        Component* first = lists[id].first;
        // Without a component there is nothing to test, so the class stays undecided until one
        // exists.
        if (!first)
            continue;
        // One component can speak for its class because all in a list share the same concrete
        // type.
        if (!query.answers[id].has_value())
            query.answers[id] = query.matches(first);
        if (*query.answers[id])
            visit(first);
    }
}

Component* ComponentRegistry::First(Query& query, Inactive inactive)
{
    Component* oldest = nullptr;
    ForEachClass(query, [&](Component* component) {
        // The list runs oldest first, so the first findable entry is the oldest of its class.
        while (component && !IsFindable(*component, inactive))
            component = component->state.nextOfType;
        if (component && (!oldest || component->state.serial < oldest->state.serial))
            oldest = component;
    });
    return oldest;
}

std::vector<Component*> ComponentRegistry::All(Query& query, Inactive inactive)
{
    std::vector<Component*> found;
    ForEachClass(query, [&](Component* component) {
        for (; component; component = component->state.nextOfType) {
            if (IsFindable(*component, inactive))
                found.push_back(component);
        }
    });
    // Lists are visited class by class: serials 0 and 5 of one class and 3 of another arrive as 0,
    // 5, 3 and leave as 0, 3, 5.
    std::ranges::sort(found, {}, [](const Component* component) { return component->state.serial; });
    return found;
}

void ComponentRegistry::Add(Component& component)
{
    auto& [byTypeId, nextSerial] = PerRun<Lists>();
    const auto id = static_cast<std::size_t>(component.Kind().id);
    // Ids are given out across all classes, so this may also create empty lists for lower ids.
    byTypeId.resize(std::max(byTypeId.size(), id + 1));
    ClassList& list = byTypeId[id];
    component.state.serial = nextSerial++;
    component.state.previousOfType = list.last;
    (list.last ? list.last->state.nextOfType : list.first) = &component;
    list.last = &component;
}

void ComponentRegistry::Remove(Component& component)
{
    ClassList& list = PerRun<Lists>().byTypeId[component.Kind().id];
    // A null neighbour means the component stood at that end, and the list's own end pointer is
    // moved instead.
    Component* previous = component.state.previousOfType;
    Component* next = component.state.nextOfType;
    (previous ? previous->state.nextOfType : list.first) = next;
    (next ? next->state.previousOfType : list.last) = previous;
}
