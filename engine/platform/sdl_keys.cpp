/*
 * Maps SDL's physical key positions to the engine's keys, singly through a switch and in runs by
 * counting; KeyNamed goes through the same map.
 */
#include "engine/platform/sdl_keys.hpp"

#include <SDL.h>

std::optional<Key> KeyOfScancode(int scancode)
{
    // Needs Key to list each run without gaps in SDL's order: C is two after A in both.
    const auto counted = [scancode](Key first, int firstScancode) {
        return static_cast<Key>(static_cast<int>(first) + scancode - firstScancode);
    };
    switch (scancode) {
    // SDL puts 0 after 9, so both zeros stand outside the runs below.
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_KP_0: return Key::Keypad0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    default: break;
    }
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return counted(Key::A, SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return counted(Key::Digit1, SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return counted(Key::Keypad1, SDL_SCANCODE_KP_1);
    return std::nullopt;
}

std::optional<Key> KeyNamed(const std::string& name)
{
    // An unknown name becomes SDL_SCANCODE_UNKNOWN, which matches nothing above, so the result is
    // empty.
    return KeyOfScancode(SDL_GetScancodeFromName(name.c_str()));
}
