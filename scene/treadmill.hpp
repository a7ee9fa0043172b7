#pragma once

#include "player/treadmills/treadmill_upgrade_level.hpp"

struct Stage;

struct TreadmillRig {
    Object& runAnchor;
    /// Only the first one's visual is switched on.
    std::vector<TreadmillUpgradeLevel> levels;
};

/// Makes the object a treadmill, the player's or a rival's, about 2 m wide and 3.6 m long. One steps onto it from any
/// side and runs along its +Z.
TreadmillRig BuildTreadmillRig(Object& treadmill);

/// The player's treadmill and the panel that sells it.
void BuildTreadmill(const Stage& stage);
