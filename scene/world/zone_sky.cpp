/*
 * Mixes the sky's colours anew in each late tick, laying the active stretches over one another in
 * order.
 */
#include "scene/world/zone_sky.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sky.hpp"

void ZoneSky::LateTick()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // About where the player is, so that turning the camera changes nothing.
    const float z = camera->Owner().ToWorld({0, 0, camera->clearDistance}).z;
    for (const Stretch& stretch : stretches) {
        // The first counts fully and so replaces the last tick's colours. Others go from 0 to 1
        // between 4 m before and 4 m after their start.
        const float share = &stretch == &stretches.front() ? 1 : SmoothStep((z - stretch.startZ) / blendLength + 0.5f);
        if (share > 0 && stretch.scenery->IsActive()) {
            sky->zenith = Lerp(sky->zenith, stretch.zenith, share);
            sky->horizon = Lerp(sky->horizon, stretch.horizon, share);
        }
    }
}
