#pragma once

#include "engine/core/component.hpp"
#include "engine/core/per_run.hpp"

#include <span>
#include <vector>

/// Base of a component that the frame draws: it lists the Ts that are active and enabled, in no particular order.
template <typename T>
class Drawn : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    static std::span<T* const> Live() { return PerRun<List>().members; }
    /// For what a scene has one of; null when there is none.
    static T* First() { return Live().empty() ? nullptr : Live().front(); }

protected:
    void OnEnabled() override
    {
        auto& members = PerRun<List>().members;
        place = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void OnDisabled() override
    {
        auto& members = PerRun<List>().members;
        members[place] = members.back();
        static_cast<Drawn*>(members[place])->place = place;
        members.pop_back();
    }

private:
    struct List {
        std::vector<T*> members;
    };

    std::size_t place = 0;
};
