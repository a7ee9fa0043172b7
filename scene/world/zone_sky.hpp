#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

#include <vector>

class Sky;

/// Gives the sky the colours of the zone that the camera is in, blending from one to the next around each border.
class ZoneSky : public Component {
public:
    struct Stretch {
        float startZ = 0;
        Color zenith;
        Color horizon;
        /// The stretch counts only while this is active.
        Ref<Object> scenery;
    };

    Ref<Sky> sky;
    /// In order along Z. The first also covers all that lies before it.
    std::vector<Stretch> stretches;
    float blendLength = 8;

private:
    void LateTick() override;
};
