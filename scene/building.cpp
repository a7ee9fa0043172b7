/*
 * Hangs a model under a place as a fading, solid building; the fade flag goes on the instance's
 * root object, so the model needs a MeshRenderer there.
 */
#include "scene/building.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"

Object& AddBuilding(Object& place, std::string_view model, Vec3 wallsCenter, Vec3 wallsSize)
{
    Object& building = Model::Get(model).Instantiate(&place, "Building");
    building.Get<MeshRenderer>()->fadesWhenInTheWay = true;
    BoxCollider& walls = building.Add<BoxCollider>();
    walls.center = wallsCenter;
    walls.size = wallsSize;
    return building;
}
