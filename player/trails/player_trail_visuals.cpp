/*
 * Sets every effect anew on each call, so no record of the one shown before is needed.
 */
#include "player/trails/player_trail_visuals.hpp"

#include "engine/core/object.hpp"

void PlayerTrailVisuals::ShowVisual(int visualIndex)
{
    for (int i = 0; i < VisualCount(); ++i) {
        if (Object* visual = _trailVisuals[i])
            visual->SetActive(i == visualIndex);
    }
}
