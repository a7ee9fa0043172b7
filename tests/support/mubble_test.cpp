/*
 * Builds the Mubble scene around the existing player: pickup templates for the catalog's kinds,
 * then carrier, inventory and base, wired by hand.
 */
#include "tests/support/mubble_test.hpp"

#include "engine/core/assets.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"

void MubbleTest::BuildScene()
{
    for (const MubbleData& kind : Catalog().allMubbles)
        MubblePickup::CreateTemplate(kind);

    carrier = player->Owner().Add<PlayerMubbleCarrier>();
    // PlayerTest creates this child in BuildPlayer, which runs before BuildScene.
    carrier->carryPoint = player->Owner().FindChild("CarryPoint");
    inventory = Object::Create("MubbleInventory").Add<MubbleInventory>();
    inventory->database = &Catalog();

    base = Object::Create("Base").Add<PlayerBase>();
    base->Owner().SetPosition(BasePosition);
    base->database = &Catalog();
    // The slots are created at x = 10, 20 and 30.
    for (int i = 1; i <= 3; ++i) {
        Object& slot = base->Owner().CreateChild(fmt::format("Slot{}", i), {10 * i, 0, 0});
        base->initialSlots.emplace_back(slot.Add<BaseSlot>());
    }
}

const MubbleDatabase& MubbleTest::Catalog()
{
    return Assets::Require<MubbleDatabase>(MubbleDatabase::AssetName);
}

void MubbleTest::FillInventory()
{
    // Ends only once no slot is free, so the adds have to use the slots up.
    while (inventory->HasFreeSlot())
        inventory->TryAdd(Kind("Blip"), 1);
}
