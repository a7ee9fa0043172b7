/*
 * Assembles the Mubble loop in one call: the inventory, the carrier on the player, the pick-up
 * panel, and then the zones, base, hotbar and carry shop. The carrier is made early because the
 * carry shop needs it at the end.
 */
#include "scene/mubbles/mubbles.hpp"

#include "mubbles/base/pick_up_interaction_panel.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "scene/character_rig.hpp"
#include "scene/mubbles/carry_shop.hpp"
#include "scene/mubbles/mubble_base.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "scene/mubbles/mubble_hotbar.hpp"
#include "scene/mubbles/spawn_zones.hpp"
#include "services/shared/player_lookup.hpp"

void BuildMubbles(const Stage& stage)
{
    Object::Create("MubbleInventory").Add<MubbleInventory>().database = &MubbleCatalog();

    // The result is dereferenced at once, so the player must be in the scene before this runs.
    Object& player = *PlayerLookup::Find();
    PlayerMubbleCarrier& carrier = player.Add<PlayerMubbleCarrier>();
    carrier.carryPoint = AddCarryPoint(player, "MubbleCarryPoint");

    PickUpInteractionPanel::Create();
    BuildMubbleSpawnZones(stage);
    BuildMubbleBase(stage);
    BuildMubbleHotbar(stage);
    BuildCarryShop(stage, carrier);
}
