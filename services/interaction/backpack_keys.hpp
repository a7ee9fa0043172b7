#pragma once

#include "engine/platform/input.hpp"

/// Whether the player has asked, in this frame, for a backpack that is open to close or for one that is closed to open.
inline bool WasBackpackToggled(bool isOpen)
{
    return Input::WasPressed(Key::I) || Input::WasPressed(Key::Tab) || (isOpen && Input::WasPressed(Key::Escape));
}
