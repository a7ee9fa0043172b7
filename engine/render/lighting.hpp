#pragma once

#include "engine/render/mesh.hpp"

/// A warm sun over a cool ambient light that is brighter from above. White ground under a high sun comes out white.
struct Lighting {
    Vec3 toSun = WorldUp;
    Vec3 tint{1};

    Vec4 Lit(Vec4 color, Vec3 normal) const
    {
        constexpr Vec3 Ambient{0.66f, 0.68f, 0.75f};
        constexpr Vec3 Sun{0.33f, 0.30f, 0.21f};
        constexpr float SkyGlow = 0.09f;
        // Some of the tint's hue is added too: multiplied alone, a blue night would leave grass merely dark.
        constexpr float Veil = 0.6f;
        const Vec3 light = Ambient + SkyGlow * normal.y + Sun * std::max(0.0f, glm::dot(normal, toSun));
        const Vec3 hue = tint - std::min({tint.r, tint.g, tint.b});
        return {(Vec3(color) * tint + hue * Veil) * light, color.a};
    }
};

constexpr Vec4 ToVector(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

/// As the eye sees it, from 0 to 1.
constexpr float Brightness(Color color)
{
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}
