#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/model_shape.hpp"

#include <map>
#include <string>
#include <vector>

class Data;

using Palette = std::map<std::string, Color, std::less<>>;

/// A model as it is written, with what it inherits worked in.
struct ModelRecipe {
    struct Part {
        std::string name;
        std::string parent;
        std::string twin;
        Vec3 pivot;
        bool hidden = false;
        std::vector<ModelShape> shapes;
    };

    /// The root first, and every parent before its children.
    std::vector<Part> parts{Part{"root", {}, {}, {}, false, {}}};
    Palette colors;
    std::map<std::string, Vec3, std::less<>> points;
    std::string animation;
    Vec3 scale{1};

    /// Lays a model's own shapes, parts, colours, points and scale over what it has inherited.
    void Extend(const Data& model);
    void Recolor(const Palette& palette);
    /// Makes the twins and applies the scale. The result is not for extending.
    ModelRecipe Finished() const;

    /// -1 when there is none.
    int IndexOf(std::string_view partName) const;
    /// The first colour name that a shape uses and nobody gives; empty when there is none.
    std::string MissingColor(const Palette& includerColors = {}) const;
    /// One for each part. `fineness` multiplies the sides of round shapes, and shapes smaller than `leastSize` metres
    /// are left out.
    std::vector<Mesh> BuildMeshes(float fineness, float leastSize) const;
};

Palette ReadPalette(const Data& record);
