#pragma once

#include "engine/core/math.hpp"

#include <gtest/gtest.h>

#include <span>

class Object;

/// Where things are seen on the main camera's screen, in pixels from the bottom left.
namespace OnScreen {

/// The box around what the models of the object and its children show at rest.
Rect Models(const Object& object);
/// The box around an interface element.
Rect Element(const Object& element);
/// The way ahead of someone seen from behind: the strip over their head, as wide as they are, up to the horizon.
Rect WayAhead(const Object& character);
/// Whether what the character holds is seen beside it, and so in sight, but neither over its head nor on a prompt.
testing::AssertionResult HeldInSight(const Rect& held, const Rect& wayAhead, std::span<const Rect> prompts);

} // namespace OnScreen
