#pragma once

#include <string_view>

class Object;

/// How anything in the world finds the player without knowing the player's classes.
namespace PlayerLookup {

inline constexpr std::string_view DefaultTag = "Player";

/// The player controller announces its object when it wakes.
void Register(Object& player);

/// The authored reference, else the active object with the tag, else the registered controller's object, else null.
/// An empty tag skips the search by tag.
Object* Find(Object* authored = nullptr, std::string_view tag = DefaultTag);

} // namespace PlayerLookup
