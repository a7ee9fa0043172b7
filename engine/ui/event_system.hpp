#pragma once

#include "engine/ui/pointer.hpp"

#include <vector>

class ScrollView;

/// Delivers the mouse and the fingers to the interface, before any of the game's components tick. A scene needs one
/// for its buttons to work. Disabling it lets go of whatever is pressed.
class EventSystem final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// The enabled one, or null.
    static EventSystem* Current();

    /// The object of the topmost graphic that takes the pointer at this screen point, or null.
    static Object* Raycast(Vec2 screenPoint);
    /// Whether a press at this screen point would land on the object or on something inside it.
    static bool Reaches(Vec2 screenPoint, const Object& object);

    /// For a finger's id, or the mouse. In the frame of a press it tells what the press found, whatever came of it.
    bool IsPointerOverInterface(int pointerId = Pointer::mouse) const;

private:
    struct Press {
        Pointer pointer;
        std::int64_t frame = 0;
        bool beganOverInterface = false;
        Ref<Object> target;
        bool hasLeftTarget = false;
        Ref<ScrollView> scrollView;
        bool isScrolling = false;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Tick() override;

    void PressDown(int id, Vec2 position);
    void Follow(int id, Vec2 position);
    void Lift(int id, bool mayClick);
    Press* Find(int id);

    std::vector<Press> presses;
};
