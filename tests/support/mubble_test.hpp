#pragma once

#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "tests/support/player_test.hpp"

/// The player with hands and an inventory, the shipped catalog with its pickups, and a base of three slots that lies
/// out of the way. An override of BuildScene calls this one.
class MubbleTest : public PlayerTest {
protected:
    static constexpr Vec3 BasePosition{100, 0, 0};

    void BuildScene() override;

    static const MubbleDatabase& Catalog();
    /// Good until the next Restart.
    static const MubbleData* Kind(std::string_view name) { return Catalog().GetByName(name); }
    void FillInventory();

    Ref<PlayerMubbleCarrier> carrier;
    Ref<MubbleInventory> inventory;
    Ref<PlayerBase> base;
};
