#pragma once

#include "engine/core/math.hpp"

#include <string_view>

class Object;

/// Stands a model on a place, with solid walls of this size about `wallsCenter`. It turns see-through while it comes
/// between the camera and the player, so whatever the player stands on belongs in another model.
Object& AddBuilding(Object& place, std::string_view model, Vec3 wallsCenter, Vec3 wallsSize);
