/*
 * Hands the model to the shared body whenever it is enabled.
 */
#include "player/skins/skin_model.hpp"

#include "engine/render/mesh_renderer.hpp"

void SkinModel::OnEnabled()
{
    body->model = model;
}
