#pragma once

#include "services/interaction/proximity_spot.hpp"

/// The spot at which the trail shop is open. Rivals walk here too, but it notices only the player.
class TrailShopTrigger : public ProximitySpot {
public:
    TrailShopTrigger() { gizmoColor = {0.35f, 0.8f, 1, 1}; }

private:
    void Tick() override;
    void OnDisabled() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};
