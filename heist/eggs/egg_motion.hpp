#pragma once

#include "engine/tween/tween.hpp"

class Object;

/// How a planted egg moves, the player's or a rival's. Each tween dies with `owner`. Angles are in degrees and times
/// in seconds.
namespace EggMotion {

struct WobbleStyle {
    float pauseBefore = 0;
    float angle = 0;
    float duration = 0;
    float pauseAfter = 0;
};

struct PopStyle {
    /// Added to the scale at the height of the punch.
    float swell = 0;
    float angle = 0;
    float duration = 0;
    float shrinkDuration = 0;
};

/// Rocks from side to side now and then, for ever.
Tween Wobble(const Tracked& owner, Object& egg, const WobbleStyle& style);
/// Swells and rattles, then shrinks to nothing.
Tween Pop(const Tracked& owner, Object& egg, const PopStyle& style);

} // namespace EggMotion
