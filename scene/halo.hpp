#pragma once

#include "engine/core/math.hpp"

class Object;

/// Golden rays that turn behind a prize, 3.4 m across.
Object& AddHalo(Object& parent, Vec3 position);
