/*
 * Makes a root object on a named plot, turned by its yaw about Y alone.
 */
#include "scene/stage.hpp"

Object& Stage::CreatePlace(const std::string& name) const
{
    const WorldLayout::Place& plot = layout.PlaceNamed(name);
    Object& place = Object::Create(name);
    place.SetLocalPosition(plot.position);
    place.SetLocalRotation(Euler(0, plot.yaw, 0));
    return place;
}
