#pragma once

#include "engine/core/object.hpp"

#include <array>
#include <functional>

/// Owns the objects and takes their components through their lives. Private to the engine.
class Scheduler {
public:
    static Scheduler& Get();

    std::vector<Object*> roots;
    std::vector<Object*> templates;
    int objectCount = 0;
    bool drawsGizmos = false;

    /// Wakes, enables or disables the component to agree with its switch and its object.
    void Settle(Component& component);
    /// Sorts them into execution order first.
    void Settle(std::vector<Component*>& components);
    /// Nothing wakes while `build` runs; everything does afterwards.
    void BuildAsleep(const std::function<void()>& build);

    void BeginNewcomers();
    void Tick() { RunPass(Component::TickPass, &Component::Tick); }
    void LateTick() { RunPass(Component::LateTickPass, &Component::LateTick); }
    void DrawImmediate() { RunPass(Component::ImmediatePass, &Component::DrawImmediate); }
    void DrawGizmos() { RunPass(Component::GizmoPass, &Component::DrawGizmos); }
    /// The component turned out not to implement the pass.
    void Excuse(Component& component, Component::Pass pass);

    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();

    void Doom(Object& object);
    void Doom(Component& component);
    void DestroyDoomed();
    void DestroyScene();
    /// The scene first, so that it can still use the persistent objects as it goes.
    void DestroyEverything();

private:
    struct Visit {
        Component* component;
        int order;
        std::uint64_t serial;
    };

    /// Leaving makes a hole and joining waits for the next run, so either is safe while the pass runs.
    struct PassList {
        std::vector<Visit> visits;
        std::vector<Ref<Component>> joining;
        std::size_t holes = 0;
    };

    static bool RunsBefore(const Component* a, const Component* b);
    static void Collect(const Object& root, std::vector<Component*>& found);
    static void Deactivate(Object& root);

    void RunPass(Component::Pass pass, void (Component::*callback)());
    void Tidy(Component::Pass pass);
    void JoinPasses(Component& component);
    void LeavePass(Component& component, Component::Pass pass);
    void SetRunning(Component& component, bool running);
    void Broadcast(const std::function<void(Component&)>& notice);
    void Finish(Component& component);

    std::array<PassList, Component::PassCount> passes;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    bool building = false;
};
