#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

/// A finger, or the mouse with its left button. Positions are in screen pixels.
struct Pointer {
    static constexpr int mouse = -1;

    /// A finger's id, or `mouse`.
    int id = mouse;
    Vec2 position;
    Vec2 pressPosition;
};

/// For a component that wants presses. They go to the nearest object, from the graphic that was hit upward, that has
/// an enabled handler.
class IPressHandler {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// The pointer that is pressing has moved.
    virtual void OnPointerMove(const Pointer& /*pointer*/) {}
    /// The pointer that is pressing has left the object.
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
    /// Follows every down: when the pointer lifts, a scroll view takes it over or the event system is disabled.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// Follows the up if the pointer lifted over the object that it pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
    /// Whether it follows the pointer itself, so that no scroll view around it may take the pointer over.
    virtual bool KeepsPointer() const { return false; }

protected:
    ~IPressHandler() = default;
};

/// Turns the presses on its object into events, for code that is not on that object.
class PointerEvents final : public Component, public IPressHandler {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    Event<> Down;
    Event<> Exit;
    Event<> Up;

private:
    void OnPointerDown(const Pointer&) override { Down.Raise(); }
    void OnPointerExit(const Pointer&) override { Exit.Raise(); }
    void OnPointerUp(const Pointer&) override { Up.Raise(); }
};
