/*
 * Builds the stage where skins are shown, with one stand for each skin in the content, spread
 * evenly about the middle. Each stand gets an understudy, a dark copy under a padlock at the same
 * spot, which watches the stand and removes itself once that is active. The order of the content
 * matters: a skin's index sets both its place in the row and the number its stand holds.
 */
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

/// Fills the place of a stand until that appears.
class Understudy : public Component {
public:
    Ref<Object> stand;

private:
    void LateTick() override
    {
        // Asks for the stand's own flag, not its parents'. If the stand is active from the start,
        // the understudy goes at its first late tick.
        if (stand->IsActiveSelf())
            Owner().Destroy();
    }
};

/// Returns the figure.
Object& AddDisplay(Object& stand, const Model& model, Color pedestalColor)
{
    Model::Get("skin_pedestal").Instantiate(&stand, "Pedestal").Get<MeshRenderer>()->material.color = pedestalColor;
    Object& figure = model.Instantiate(&stand, "Figure");
    // Lifts the figure by 0.5 to stand on the pedestal.
    figure.SetLocalPosition({0, 0.5f, 0});
    figure.Add<RandomizeAnimationStart>();

    CapsuleCollider& solid = stand.Add<CapsuleCollider>();
    solid.radius = 0.7f;
    solid.height = 4;
    return figure;
}

/// A dark figure under a padlock, for as long as the tutorial keeps the stand hidden.
void AddUnderstudy(Object& stand, const Model& model)
{
    // A sibling of the stand, not a child: as a child it would be hidden along with it. The stand
    // must already be in its place, since its position is copied here.
    Object& locked = stand.Parent()->CreateChild("LockedSkin", stand.LocalPosition());
    locked.Add<Understudy>().stand = stand;
    AddDisplay(locked, model, Color::Hex(0x9AA0BC)).Get<MeshRenderer>()->material.color = Color::Hex(0x34305E);
    UI::AddIcon(UI::AddBillboard(locked, "Padlock", {0, 3.1f, 0}, Vec2(90)), "Icon", UI::Fill(), Sprite("lock"));
}

void AddStand(Object& place, const CharacterContent::Skin& skin, int number, float x)
{
    Object& stand = place.CreateChild(skin.name + "Stand", {x, 0, -0.3f});
    AddDisplay(stand, *skin.model, skin.color);
    AddUnderstudy(stand, *skin.model);
    Object& nameplate = UI::AddTag(stand, "Nameplate", {0, 3, 0}, {280, 64}, 30);
    UI::AddLabel(nameplate, "Name", UI::Fill(), skin.name, {.size = 46});

    SkinStand& spot = stand.Add<SkinStand>();
    spot._skinNumber = number;
    // Twice the radius of the solid capsule, so a player stopped at 0.7 from the middle is still
    // well within reach.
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
    // The index that falls on x = 0. With four skins it is 1.5, and the stands are at 5.1, 1.7,
    // -1.7 and -5.1.
    const float middle = static_cast<float>(skins.size() - 1) / 2;
    for (int number = 0; number < std::ssize(skins); ++number)
        AddStand(place, skins[number], number, (middle - static_cast<float>(number)) * StandSpacing);
}
