#pragma once

#include "engine/core/component.hpp"

/// Starts its object's animation at a random point of the loop, so that copies of one figure do not move in step.
class RandomizeAnimationStart : public Component {
private:
    void Begin() override;
};
