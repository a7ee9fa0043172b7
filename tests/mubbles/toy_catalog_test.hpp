#pragma once

#include "engine/core/assets.hpp"
#include "engine/render/model.hpp"
#include "mubbles/base/pick_up_interaction_panel.hpp"
#include "tests/support/mubble_test.hpp"

/// The Mubble fixture with numbers that are easy to follow. The catalog has the Common kinds A, B and C, priced 100,
/// 300 and 500, and the Rare kind R; each earns 10. The inventory has three cells and two.
class ToyCatalogTest : public MubbleTest {
protected:
    ToyCatalogTest() { application.beforeScene.emplace_back(ProvideCatalog); }

    void BuildScene() override
    {
        MubbleTest::BuildScene();
        PickUpInteractionPanel::Create();
        inventory->inventorySize = 3;
        inventory->backpackSize = 2;
        if (!hasCatalog)
            inventory->database = base->database = nullptr;
        for (BaseSlot* slot : base->initialSlots) {
            slot->placementPoint = slot->Owner();
            slot->collectZoneOffset = {0, 0, 5};
        }
    }

    /// One creature for each letter.
    void Give(std::string_view names)
    {
        for (const char name : names)
            inventory->TryAdd(Kind({&name, 1}), 1);
    }

    /// The hotbar and the backpack, as in "AB.|.C".
    std::string Cells() const
    {
        std::string cells;
        for (const auto part : {inventory->Entries(), inventory->BackpackEntries()}) {
            cells += cells.empty() ? "" : "|";
            for (const MubbleInventory::InventoryEntry& entry : part)
                cells += entry.data ? entry.data->mubbleName : ".";
        }
        return cells;
    }

    bool hasCatalog = true;

private:
    static void ProvideCatalog()
    {
        auto& kinds = Assets::Provide(MubbleDatabase::AssetName, MubbleDatabase()).allMubbles;
        for (const auto& [name, price] : {std::pair{"A", 100}, {"B", 300}, {"C", 500}, {"R", 900}})
            kinds.push_back({name, price, 10, MubbleRarity::Common, &Model::Of(Primitive::Cube), name});
        kinds.back().rarity = MubbleRarity::Rare;
    }
};
