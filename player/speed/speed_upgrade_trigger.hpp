#pragma once

#include "services/interaction/proximity_spot.hpp"

/// The spot at which the speed shop is open.
class SpeedUpgradeTrigger : public ProximitySpot {
private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};
