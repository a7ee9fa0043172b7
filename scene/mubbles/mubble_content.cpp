/*
 * Turns the lane and base data into typed structs and gives shared, read-only access to them. The
 * Get functions and MubbleCatalog fetch a whole asset by name, while the Read functions convert
 * one data node each, asking it for nested zones, floors and slots by type.
 */
#include "scene/mubbles/mubble_content.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/model.hpp"

const MubbleDatabase& MubbleCatalog()
{
    return Assets::Require<MubbleDatabase>(MubbleDatabase::AssetName);
}

MubbleLaneContent::Zone MubbleLaneContent::Zone::Read(const Data& data)
{
    const auto z = data.Get<Vec2>("z");
    // The values fill the members by position, so they must follow the order of declaration in
    // Zone. Swapping two floats would still compile. A z of {10, 40} gives a startZ of 10 and an
    // endZ of 40.
    return {data["rarity"].AsEnum<MubbleRarity>(MubbleRarityNames),
            z.x,
            z.y,
            data.Get<int>("maxMubbles"),
            data.Get<float>("spawnInterval"),
            data.Get<float>("lifetime")};
}

const MubbleLaneContent& MubbleLaneContent::Get()
{
    return Assets::Require<MubbleLaneContent>("mubbles/lane");
}

MubbleLaneContent MubbleLaneContent::Read(const Data& data)
{
    return {data.Get<float>("zoneWidth"), data.Get<std::vector<Zone>>("zones"), data.Get<Zone>("rareZone")};
}

MubbleBaseContent::Slot MubbleBaseContent::Slot::Read(const Data& data)
{
    // A missing key, not a zero, marks a slot as there from the start.
    return {data.Get<float>("x"), data.Has("price") ? std::optional(data.Get<double>("price")) : std::nullopt};
}

MubbleBaseContent::Floor MubbleBaseContent::Floor::Read(const Data& data)
{
    // The floor keeps the model's address and does not own it.
    return {&Model::Named(data["model"]), data.Get<float>("z"), data.Get<std::vector<Slot>>("slots")};
}

const MubbleBaseContent& MubbleBaseContent::Get()
{
    return Assets::Require<MubbleBaseContent>("mubbles/base");
}

MubbleBaseContent MubbleBaseContent::Read(const Data& data)
{
    return {data.Get<float>("upgradeCostMultiplier"), data.Get<float>("upgradeIncomeMultiplier"),
            data.Get<std::vector<Floor>>("floors")};
}
