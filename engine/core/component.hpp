#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

#include <memory>
#include <typeinfo>

class Collider;
class Component;
class Object;

/// What the engine knows of a component class. Object::Add fills it in; no class has to declare anything.
struct ComponentType {
    int id = 0;
    int executionOrder = 0;
    const std::type_info* info = nullptr;
    /// Null for a class that cannot be copied, and so cannot be in a template.
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
};

/// The execution order of the engine's own components, which are thus up before any of the game's wake.
inline constexpr int EngineExecutionOrder = -10000;

/// A piece of behaviour, owned by its object. Override the callbacks you need, privately. They run in execution
/// order, then in order of creation; one that throws is logged and the frame goes on. The empty per-frame callbacks
/// here take the component off their list, so an override never calls them.
class Component : public Tracked {
public:
    /// Lower goes first. A class changes it by declaring its own.
    static constexpr int ExecutionOrder = 0;

    /// Not yet known in the constructor.
    Object& Owner() const { return *state.owner; }
    const ComponentType& Kind() const { return *state.type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between OnEnabled and OnDisabled.
    bool IsActiveAndEnabled() const { return state.running; }
    bool HasWoken() const { return state.woken; }

    /// Removes this component, and not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs the first step at once. The routine ends when this component is destroyed or its object deactivated,
    /// and goes on when the component is merely disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active in a woken scene, even if the component is disabled.
    virtual void Wake() {}
    virtual void OnEnabled() {}
    /// Once, before the first Tick.
    virtual void Begin() {}
    virtual void Tick();
    /// After every Tick, tween and routine of the frame.
    virtual void LateTick();
    /// Once a frame after LateTick: the place for immediate-mode boxes and buttons.
    virtual void DrawImmediate();
    /// Once per drawn frame, inside the authoring tool only.
    virtual void DrawGizmos();
    virtual void OnDisabled() {}
    /// Only for a component that woke. Everything destroyed in the same frame can still be reached.
    virtual void OnDestroyed() {}

    // The application's notices reach every woken component of an active object.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Trigger contact reaches the woken components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // These three also come while the component is asleep, and must not change the hierarchy.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered or switched on or off.
    virtual void OnChildrenChanged() {}
    /// After WatchMoves: the object's world pose went stale. It comes once until that pose is next read through the
    /// world matrix or rotation (a root's Position is its local one and does not count), so note it here and read the
    /// pose later.
    virtual void OnMoved() {}
    void WatchMoves();

private:
    friend class ComponentRegistry;
    friend class Object;
    friend class Scheduler;
    friend class TreeCopy;
    friend struct TriggerContact;

    enum Pass { TickPass, LateTickPass, ImmediatePass, GizmoPass, PassCount };

    struct State {
        Object* owner = nullptr;
        const ComponentType* type = nullptr;
        Component* previousOfType = nullptr;
        Component* nextOfType = nullptr;
        std::uint64_t serial = 0;
        int placeInPass[PassCount] = {-1, -1, -1, -1};
        std::uint8_t skippedPasses = 0;
        bool woken = false;
        bool running = false;
        bool begun = false;
        bool doomed = false;
        bool finished = false;
        bool hasRoutines = false;
    };

    NotCopied<State> state;
    bool enabled = true;
};

/// How the physics reports trigger contact to the components of an object.
struct TriggerContact {
    static void Enter(Object& receiver, Collider& other);
    static void Stay(Object& receiver, Collider& other);
    static void Exit(Object& receiver, Collider& other);

private:
    static void Send(Object& receiver, void (Component::*callback)(Collider&), Collider& other);
};

int NextComponentTypeId();

template <typename T>
const ComponentType& ComponentTypeOf()
{
    static const ComponentType type = [] {
        ComponentType made{NextComponentTypeId(), T::ExecutionOrder, &typeid(T)};
        if constexpr (std::is_copy_constructible_v<T>) {
            made.copy = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        return made;
    }();
    return type;
}
