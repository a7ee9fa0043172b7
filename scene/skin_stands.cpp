#include "scene/skin_stands.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "player/character/randomize_animation_start.hpp"
#include "player/skins/skin_stand.hpp"
#include "scene/building.hpp"
#include "scene/character_rig.hpp"
#include "scene/player_content.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

namespace {

constexpr float StandSpacing = 3.4f;

void AddStand(Object& place, const CharacterContent::Skin& skin, int number, float x)
{
    Object& stand = place.CreateChild(skin.name + "Stand", {x, 0, -0.3f});
    Model::Get("skin_pedestal").Instantiate(&stand, "Pedestal").Get<MeshRenderer>()->material.color = skin.color;
    Object& figure = skin.model->Instantiate(&stand, "Figure");
    figure.SetLocalPosition({0, 0.5f, 0});
    figure.Add<RandomizeAnimationStart>();
    Object& nameplate = UI::AddBillboard(stand, "Nameplate", {0, 3, 0}, {280, 64}, 30);
    UI::AddLabel(nameplate, "Name", UI::Fill(), skin.name, {.size = 46});

    CapsuleCollider& solid = stand.Add<CapsuleCollider>();
    solid.radius = 0.7f;
    solid.height = 4;

    SkinStand& spot = stand.Add<SkinStand>();
    spot._skinNumber = number;
    spot._radius = 1.4f;
    spot._playerLayers = MaskOf(CharacterLayer);
}

} // namespace

void BuildSkinStands(const Stage& stage)
{
    Object& place = stage.CreatePlace("SkinStands");
    Model::Get("skin_stage_floor").Instantiate(&place, "Floor");
    AddBuilding(place, "skin_stage", {0, 2.5f, -2.2f}, {14, 5, 0.7f});
    UI::AddSign(place, "Sign", {0, 5.1f, -2}, {.label = "Skins", .icon = "crown", .color = Palette::Pink});

    const auto& skins = CharacterContent::Get().skins;
    const float middle = static_cast<float>(skins.size() - 1) / 2;
    for (int number = 0; number < std::ssize(skins); ++number)
        AddStand(place, skins[number], number, (middle - static_cast<float>(number)) * StandSpacing);
}
