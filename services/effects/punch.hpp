#pragma once

#include "engine/core/component.hpp"
#include "engine/tween/tweens.hpp"

/// The feedback of a label or a button: it swells by `strength` and springs back. Whatever was tweening the object is
/// stopped and its scale put back to 1 first, so quick repeats cannot make it grow. Null does nothing.
void PlayPunch(Object* target, float strength, float seconds,
               Tweens::Springiness springiness = {.vibrato = 1, .elasticity = 0.5f});

/// The same for the component's object.
void PlayPunch(Component* target, float strength, float seconds,
               Tweens::Springiness springiness = {.vibrato = 1, .elasticity = 0.5f});
