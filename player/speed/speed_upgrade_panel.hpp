/*
 * Connects the base panel's redrawing to the shop's slots and makes the window reachable as a
 * single instance.
 */
#pragma once

#include "engine/core/single_instance.hpp"
#include "services/interaction/spot_panel.hpp"

class SpeedUpgradeSlot;

/// The speed shop's window.
class SpeedUpgradePanel : public SpotPanel, public SingleInstance<SpeedUpgradePanel> {
public:
    // Empty entries are skipped.
    std::vector<Ref<SpeedUpgradeSlot>> _slots;

    void UpdateAllSlots();

private:
    void Wake() override;
    void Redraw() override { UpdateAllSlots(); }
    void OnOpened() override;
};
