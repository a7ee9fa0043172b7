#pragma once

#include "engine/core/math.hpp"

#include <string>

class MubblePickup;
struct MubbleData;

/// Grows the pickup of a pending record in the world; taking it drops the record. The kind must have a pickup template;
/// null if that turns out to carry no MubblePickup.
MubblePickup* SpawnPendingPickup(const MubbleData& kind, Vec3 position, std::string pendingId);

/// "(1.00, 0.00, -2.50)", for the log.
std::string PositionText(Vec3 position);
