/*
 * Visits every level, skipping those without a visual, so an index outside the list hides them
 * all.
 */
#include "player/treadmills/treadmill_upgrade_level.hpp"

void ShowLevelVisual(std::span<const TreadmillUpgradeLevel> levels, int index)
{
    for (int i = 0; i < std::ssize(levels); ++i) {
        if (Object* visual = levels[i].visual)
            visual->SetActive(i == index);
    }
}
