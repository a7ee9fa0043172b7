#include "player/trails/trail_shop_trigger.hpp"

#include "player/trails/trail_shop_panel.hpp"

void TrailShopTrigger::Tick()
{
    // It goes on looking for a player who was not there at first.
    FindPlayer();
    ProximitySpot::Tick();
}

void TrailShopTrigger::OnDisabled()
{
    if (std::exchange(playerInside, false))
        OnPlayerExit();
}

void TrailShopTrigger::OnPlayerEnter()
{
    if (TrailShopPanel* panel = TrailShopPanel::Instance())
        panel->Show(this);
}

void TrailShopTrigger::OnPlayerExit()
{
    TrailShopPanel* panel = TrailShopPanel::Instance();
    if (!panel)
        return;
    if (panel->IsActiveForTrigger(this))
        panel->Hide();
    panel->ResetManualClose(this);
}
