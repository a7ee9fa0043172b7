#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/drawn.hpp"

class Animator;
class Model;

/// How a model's own colours are shown.
struct Material {
    /// Multiplies them; an alpha below 1 makes the whole model see-through.
    Color color = Colors::White;
    /// Unlit, and bright at night.
    bool glows = false;
};

/// Draws a model at its object, in the pose of the object's Animator if there is one.
class MeshRenderer : public Drawn<MeshRenderer> {
public:
    const Model* model = nullptr;
    Material material;
    /// Metres from the camera beyond which it is not drawn. What is too small to see is left out in any case.
    float drawDistance = std::numeric_limits<float>::infinity();
    /// Turns see-through, as tall scenery does, while it stands within the camera's clear distance.
    bool fadesWhenInTheWay = false;

    /// Around the model at rest; empty without a model. It holds for an inactive object too.
    Bounds WorldBounds() const;

private:
    friend class Animator;
    friend class ScenePainter;

    Ref<Animator> animator;
};
