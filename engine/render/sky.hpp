#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawn.hpp"

class Model;

/// What lies behind everything, and the haze into which far things fade.
class Sky : public Drawn<Sky> {
public:
    Color zenith = Color::Hex(0x3d9bff);
    /// Also the colour of the haze.
    Color horizon = Color::Hex(0xcdeeff);
    float hazeStart = 45; ///< Metres ahead of the camera.
    float hazeEnd = 130;  ///< Nothing is drawn beyond.
    /// Drawn around the camera, as if infinitely far; author them some 100 m out. Stars come out and clouds fade
    /// as the zenith or the sun darkens.
    const Model* clouds = nullptr;
    const Model* stars = nullptr;
};
