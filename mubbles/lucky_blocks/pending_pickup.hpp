#pragma once

#include "engine/core/math.hpp"

#include <string>

struct MubbleData;

/// Grows the pickup of a pending record in the world, where it stays until it is taken. The kind must have a pickup
/// template; false if that turns out to carry no MubblePickup.
bool SpawnPendingPickup(const MubbleData& kind, Vec3 position, std::string pendingId);

/// "(1.00, 0.00, -2.50)", for the log.
std::string PositionText(Vec3 position);
