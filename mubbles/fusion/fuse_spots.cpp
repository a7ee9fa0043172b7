/*
 * Links places in the world to a fuse machine: one spot moves creatures from the player's hands
 * into it, at most one per tick, and the other opens and closes the panel.
 */
#include "mubbles/fusion/fuse_spots.hpp"

#include "engine/core/scene.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/fusion/fuse_panel.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"

void FuseDepositZone::Begin()
{
    ProximitySpot::Begin();
    playerBase = Scene::Find<PlayerBase>();
}

void FuseDepositZone::Tick()
{
    ProximitySpot::Tick();
    // Checked before CollectAndDrop, which already takes the creature from the player.
    if (!playerInside || !_machine || _machine->IsFull() || _machine->IsFusing())
        return;

    PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance();
    const MubbleData* creature = carrier ? carrier->CollectAndDrop() : nullptr;
    if (!creature)
        return;
    // A refused creature goes back to the carrier, so it is not lost.
    if (!_machine->TryAddIngredient(creature))
        carrier->PickUp(creature);
    else if (playerBase)
        playerBase->Save();
}

void FuseMachineTrigger::OnPlayerEnter()
{
    if (FusePanel* panel = FusePanel::Instance(); panel && _machine)
        panel->Show(*_machine);
}

void FuseMachineTrigger::OnPlayerExit()
{
    if (FusePanel* panel = FusePanel::Instance())
        panel->Hide();
}
