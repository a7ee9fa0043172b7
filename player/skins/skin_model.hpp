#pragma once

#include "engine/core/component.hpp"

class MeshRenderer;
class Model;

/// A skin's visual: switched on, it dresses the character's one body in its model. So the character keeps one
/// animator, and with it its stride and its carrying pose, through every change of skin.
class SkinModel : public Component {
public:
    Ref<MeshRenderer> body;
    const Model* model = nullptr;

private:
    void OnEnabled() override;
};
