/*
 * Turns the stream of input events into a state that stays fixed for a frame and can be asked at
 * any time. BeginFrame ages the old state, puts the new events behind those still waiting and
 * applies them from the front until a Take refuses one. That event and all behind it stay queued
 * for the next frame. The queries only read this state, so BeginFrame has to run before a frame's
 * first query.
 */
#include "engine/platform/input.hpp"

#include "engine/core/per_run.hpp"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr float MouseAxisPerPixel = 0.1f;

struct Switch {
    bool held = false;
    bool changed = false;

    // Allows one change per frame. If a press and its release arrive together, the press is taken
    // and the release gets false and waits. Repeating the present state, as key repeat does, is
    // accepted without effect.
    bool Set(bool down)
    {
        if (down == held)
            return true;
        if (changed)
            return false;
        held = down;
        changed = true;
        return true;
    }
};

bool IsOver(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

/// Each Take answers false when the event would hide an earlier one of this frame, and so has to wait.
struct InputState {
    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys;
    std::array<Switch, static_cast<std::size_t>(MouseButton::Count)> buttons;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    float wheel = 0;
    std::vector<Touch> touches;
    std::vector<InputEvent> waiting;

    Switch& Of(Key key) { return keys[static_cast<std::size_t>(key)]; }
    Switch& Of(MouseButton button) { return buttons[static_cast<std::size_t>(button)]; }

    bool Take(KeyChange change) { return Of(change.key).Set(change.down); }
    bool Take(MouseButtonChange change) { return Of(change.button).Set(change.down); }

    bool Take(MouseMove move)
    {
        mousePosition = move.position;
        mouseDelta += move.delta;
        return true;
    }

    bool Take(WheelTurn turn)
    {
        wheel += turn.notches;
        return true;
    }

    bool Take(TouchChange change)
    {
        const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
        // An unknown finger can only begin a touch; its other changes are dropped, and true is
        // returned so that they do not hold up the queue.
        if (touch == touches.end()) {
            if (change.phase == TouchPhase::Began)
                touches.push_back({change.fingerId, change.phase, change.position, {}});
            return true;
        }
        // Began and the final phases must each be seen for a frame. This also makes a reused
        // finger id wait until Age has removed the ended touch.
        if (touch->phase == TouchPhase::Began || IsOver(touch->phase))
            return false;
        touch->phase = IsOver(change.phase) ? change.phase : TouchPhase::Moved;
        // Needs the old position, so it comes before the assignment. Moves from x = 10 to 14 and
        // then to 15 add up to a delta of 5.
        touch->delta += change.position - touch->position;
        touch->position = change.position;
        return true;
    }

    void Age()
    {
        for (Switch& key : keys)
            key.changed = false;
        for (Switch& button : buttons)
            button.changed = false;
        mouseDelta = {};
        wheel = 0;
        // Has to precede the loop, which would turn ended touches into Stationary ones that are
        // never removed.
        std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
    }
};

InputState& State()
{
    return PerRun<InputState>();
}

float KeyAxis(Key positive, Key otherPositive, Key negative, Key otherNegative)
{
    const auto either = [](Key a, Key b) { return Input::IsHeld(a) || Input::IsHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: D with A gives 1 - 1 = 0, while A with Left is still -1.
    return either(positive, otherPositive) - either(negative, otherNegative);
}

} // namespace

bool Input::IsHeld(Key key)
{
    return State().Of(key).held;
}

bool Input::WasPressed(Key key)
{
    return State().Of(key).changed && IsHeld(key);
}

bool Input::WasReleased(Key key)
{
    return State().Of(key).changed && !IsHeld(key);
}

bool Input::WasDigitPressed(int digit)
{
    // Relies on the digits standing in sequence in Key: Digit0 + 7 is Digit7. The range check
    // below runs before this is called, so no other key can be reached.
    const auto pressed = [digit](Key zero) { return WasPressed(static_cast<Key>(static_cast<int>(zero) + digit)); };
    return digit >= 0 && digit <= 9 && (pressed(Key::Digit0) || pressed(Key::Keypad0));
}

bool Input::IsHeld(MouseButton button)
{
    return State().Of(button).held;
}

bool Input::WasPressed(MouseButton button)
{
    return State().Of(button).changed && IsHeld(button);
}

bool Input::WasReleased(MouseButton button)
{
    return State().Of(button).changed && !IsHeld(button);
}

Vec2 Input::MousePosition()
{
    return State().mousePosition;
}

float Input::WheelNotches()
{
    return State().wheel;
}

float Input::Axis(InputAxis axis)
{
    switch (axis) {
    case InputAxis::Horizontal: return KeyAxis(Key::D, Key::Right, Key::A, Key::Left);
    case InputAxis::Vertical: return KeyAxis(Key::W, Key::Up, Key::S, Key::Down);
    case InputAxis::MouseX: return State().mouseDelta.x * MouseAxisPerPixel;
    case InputAxis::MouseY: return State().mouseDelta.y * MouseAxisPerPixel;
    }
    return 0;
}

std::span<const Touch> Input::Touches()
{
    // A view of the live list, so it must not be kept beyond the next BeginFrame.
    return State().touches;
}

void Input::BeginFrame(std::span<const InputEvent> events)
{
    InputState& state = State();
    // Ageing first clears last frame's `changed` marks, which lets waiting events through. Done
    // after the events, it would wipe out this frame's presses.
    state.Age();
    // Once an event has to wait, all behind it do, so that their order is kept.
    auto& queue = state.waiting;
    queue.insert(queue.end(), events.begin(), events.end());
    auto next = queue.begin();
    while (next != queue.end() && std::visit([&](auto event) { return state.Take(event); }, *next))
        ++next;
    queue.erase(queue.begin(), next);
}
