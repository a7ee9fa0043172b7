/*
 * Only the component that claims the instance runs the base Wake. Opening the window is reported
 * to analytics, and redrawing refreshes the slots.
 */
#include "player/speed/speed_upgrade_panel.hpp"

#include "player/speed/speed_upgrade_slot.hpp"
#include "services/analytics/game_analytics.hpp"

void SpeedUpgradePanel::Wake()
{
    if (ClaimInstance())
        SpotPanel::Wake();
}

void SpeedUpgradePanel::UpdateAllSlots()
{
    for (SpeedUpgradeSlot* slot : _slots) {
        if (slot)
            slot->UpdateUI();
    }
}

void SpeedUpgradePanel::OnOpened()
{
    GameAnalytics::ReportFirstSpeedShopOpen();
}
