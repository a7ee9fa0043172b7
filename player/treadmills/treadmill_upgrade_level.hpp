#pragma once

#include "engine/core/object.hpp"

#include <span>

/// One level of a treadmill, the player's or a rival's.
struct TreadmillUpgradeLevel {
    /// That of the first level is never charged.
    double price = 0;
    int speedPerTick = 1;
    /// Optional: shown while this is the current level.
    Ref<Object> visual;
};

/// Switches on the visual of one level and off those of all others.
void ShowLevelVisual(std::span<const TreadmillUpgradeLevel> levels, int index);
