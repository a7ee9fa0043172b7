#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <optional>
#include <string>
#include <vector>

class Words;
struct ModelRecipe;

/// One line of a model: a primitive, or another model, and where its copies go.
struct ModelShape {
    enum class Kind { Box, RoundedBox, Wedge, Sphere, Dome, Cylinder, Cone, Capsule, Torus, Disc, Quad, Model };

    Kind kind = Kind::Box;
    /// The name of its colour, or of the included model.
    std::string name;
    /// In place of a name.
    std::optional<Color> color;
    /// Below 1 darkens the colour; above, it lightens it.
    float shade = 1;
    float alpha = 1;
    bool glows = false;

    Vec3 size{1};
    float taper = 1;
    std::optional<float> bevel;
    int sides = 10;
    bool faceted = false;

    /// Each takes the sized shape to its place in the model.
    std::vector<Mat4> copies;
    /// Filled in by whoever knows the models.
    const ModelRecipe* included = nullptr;

    static ModelShape Read(Words& words);
    void Transform(const Mat4& matrix);
};

inline constexpr Mat4 MirrorInX{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// Scales and then turns about the pivot, and then shifts.
Mat4 AboutPivot(Vec3 pivot, Vec3 shift, Quat rotation, Vec3 scale = Vec3(1));
