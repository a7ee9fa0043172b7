/*
 * Passes the player's coming and going at the spot to the shared speed panel, and does nothing
 * while there is none.
 */
#include "player/speed/speed_upgrade_trigger.hpp"

#include "player/speed/speed_upgrade_panel.hpp"

void SpeedUpgradeTrigger::OnPlayerEnter()
{
    if (SpeedUpgradePanel* panel = SpeedUpgradePanel::Instance())
        panel->Show(this);
}

void SpeedUpgradeTrigger::OnPlayerExit()
{
    if (SpeedUpgradePanel* panel = SpeedUpgradePanel::Instance())
        panel->OnSpotLeft(*this);
}
