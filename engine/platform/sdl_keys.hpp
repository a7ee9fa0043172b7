#pragma once

#include "engine/platform/input.hpp"

#include <optional>
#include <string>

/// Nothing for a key that the engine has no use for.
std::optional<Key> KeyOfScancode(int scancode);
/// By SDL's name for it: "W", "Space", "1", "Keypad 1".
std::optional<Key> KeyNamed(const std::string& name);
