#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawn.hpp"

/// The sun, shining along its object's +Z.
class Light : public Drawn<Light> {
public:
    /// It tints the ambient light, the sky and the haze as well, so a blue sun is all that a night takes.
    Color color = Colors::White;
};
