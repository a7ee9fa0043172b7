/*
 * Moves the model's rest bounds into the world by the owner's matrix.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/object.hpp"
#include "engine/render/model.hpp"

Bounds MeshRenderer::WorldBounds() const
{
    return model ? model->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds();
}
