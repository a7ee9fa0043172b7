/*
 * Reads the character, treadmill and trail settings from data into plain structs. Callers go
 * through a `Get`, which asks the assets for its struct by path, while the `Read` functions do the
 * conversion, with nested records such as skins and levels having their own.
 */
#include "scene/player_content.hpp"

#include "engine/core/assets.hpp"
#include "engine/render/model.hpp"

CharacterContent::Skin CharacterContent::Skin::Read(const Data& data)
{
    // The values go in by position, so they must keep the order of the fields in `Skin`. The model
    // is held by pointer and must outlive this record.
    return {data.Get<std::string>("name"), &Model::Named(data["model"]), data.Get<Color>("color")};
}

const CharacterContent& CharacterContent::Get()
{
    return Assets::Require<CharacterContent>("player/character");
}

CharacterContent CharacterContent::Read(const Data& data)
{
    // The character builder takes the first skin without asking whether there is one.
    if (data["skins"].Items().empty())
        data["skins"].Fail("is empty");
    // Designated initializers must follow the order in which the fields are declared.
    return {.startingSpeed = data.Get<float>("startingSpeed"),
            .jumpForce = data.Get<float>("jumpForce"),
            .gravity = data.Get<float>("gravity"),
            .rotationSpeed = data.Get<float>("rotationSpeed"),
            .cameraDistance = data["camera"].Get<float>("distance"),
            .cameraHeight = data["camera"].Get<float>("height"),
            .cameraPitch = data["camera"].Get<float>("pitch"),
            .skins = data.Get<std::vector<Skin>>("skins"),
            .speedShopRows = data.Get<std::vector<int>>("speedShopRows"),
            .freeSpeedPoints = data["freeSpeed"].Get<int>("points"),
            .freeSpeedCooldown = data["freeSpeed"].Get<float>("cooldown")};
}

TreadmillContent::Level TreadmillContent::Level::Read(const Data& data)
{
    return {data.Get<double>("price"), data.Get<int>("speedPerTick"), &Model::Named(data["model"])};
}

const TreadmillContent& TreadmillContent::Get()
{
    return Assets::Require<TreadmillContent>("player/treadmill");
}

TreadmillContent TreadmillContent::Read(const Data& data)
{
    if (data["levels"].Items().empty())
        data["levels"].Fail("is empty");
    // Also by position: swapping the two numeric fields in the struct would swap price and
    // interval.
    return {data.Get<double>("unlockPrice"), data.Get<float>("tickInterval"), data.Get<std::vector<Level>>("levels")};
}

TrailContent::Effect TrailContent::Effect::Read(const Data& data)
{
    return {data.Get<std::vector<Color>>("colors"), data.Get<float>("width"), data.Get<float>("seconds")};
}

const TrailContent& TrailContent::Get()
{
    return Assets::Require<TrailContent>("player/trails");
}

TrailContent TrailContent::Read(const Data& data)
{
    // Empty lists pass here, unlike skins and levels.
    return {data.Get<std::vector<TrailDefinition>>("trails"), data.Get<std::vector<Effect>>("effects")};
}
