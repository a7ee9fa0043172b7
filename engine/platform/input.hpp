#pragma once

#include "engine/core/math.hpp"

#include <span>
#include <variant>

/// Keys by their place on the keyboard, whatever its layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Space, Tab, Escape, Return, Left, Right, Up, Down,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

/// Horizontal and Vertical are -1, 0 or 1, from WASD and the arrows. The mouse axes are a tenth of the pixels moved
/// in this frame.
enum class InputAxis { Horizontal, Vertical, MouseX, MouseY };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Positions are in pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0; ///< 0 or more; reused once the finger has lifted.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

struct KeyChange {
    Key key;
    bool down;
};

struct MouseButtonChange {
    MouseButton button;
    bool down;
};

struct MouseMove {
    Vec2 position;
    Vec2 delta;
};

struct WheelTurn {
    float notches; ///< Positive away from the user.
};

struct TouchChange {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

using InputEvent = std::variant<KeyChange, MouseButtonChange, MouseMove, WheelTurn, TouchChange>;

/// The input of the current frame. A press and its release never fall in the same frame: the release waits for the
/// next. Touches do not act as the mouse, nor the mouse as a touch.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// On the main row or the keypad.
bool WasDigitPressed(int digit);

bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);
Vec2 MousePosition();
float WheelNotches();

float Axis(InputAxis axis);

/// In the order the fingers came down. A touch is listed one last time in the frame in which it ends.
std::span<const Touch> Touches();

/// The engine's side: takes the frame's events.
void BeginFrame(std::span<const InputEvent> events);

} // namespace Input
