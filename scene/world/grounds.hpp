#pragma once

#include "scene/layout.hpp"

class Object;
struct Landscape;

/// The lawn and its paths, the safe line, the fence and the country around it.
Object& BuildHomeGround(const WorldLayout& layout, const Landscape& landscape);
/// The zone's stretch of the heist lane, and the walls and the country on both sides of the two lanes.
Object& BuildZoneGround(const WorldLayout& layout, const Landscape& landscape, const WorldLayout::Zone& zone);
/// A water-blue track between warning stripes, marked with the way the waves run.
void BuildMubbleLaneGround(const WorldLayout& layout, const Landscape& landscape);
