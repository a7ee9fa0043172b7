/*
 * Turns the place "Start" into the player and fills it from `CharacterContent`: a rig, one child
 * for each skin, the movement controller and a camera. The camera and the controller refer to each
 * other's side: the orbit targets the player, and the controller holds the camera's object.
 */
#include "scene/player_character.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "player/character/camera_orbit.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/skins/player_skin_controller.hpp"
#include "player/skins/skin_model.hpp"
#include "scene/character_rig.hpp"
#include "scene/player_content.hpp"
#include "scene/stage.hpp"
#include "services/shared/player_lookup.hpp"
#include "services/ui/signs.hpp"

namespace {

void AddSkins(Object& player, Object& body)
{
    PlayerSkinController& wardrobe = player.Add<PlayerSkinController>();
    for (const CharacterContent::Skin& skin : CharacterContent::Get().skins) {
        // Taken before the push, so the first skin gets 0, the next 1, and so on in the order of
        // the content. Only number 0 starts visible.
        const int number = static_cast<int>(wardrobe._skins.size());
        Object& visual = player.CreateChild(skin.name + "Skin");
        visual.SetActive(number == 0);
        SkinModel& look = visual.Add<SkinModel>();
        // The skins share the rig's one renderer and differ in the model they hold.
        look.body = body.Get<MeshRenderer>();
        look.model = skin.model;
        wardrobe._skins.push_back({number, visual});
    }
}

/// No label may stand in front of this.
void KeepInSight(Object& player)
{
    UI::AddBillboard(player, "Outline", WorldUp, {80, 170}).Get<Canvas>()->standing = Standing::Subject;
}

Object& BuildCamera(Object& player)
{
    const CharacterContent& content = CharacterContent::Get();
    Object& camera = Object::Create("Main Camera");
    // Stays 1 below the orbit's distance: a distance of 9 gives 8.
    camera.Add<Camera>().clearDistance = content.cameraDistance - 1;
    CameraOrbit& orbit = camera.Add<CameraOrbit>();
    orbit.target = player;
    orbit.distance = content.cameraDistance;
    orbit.offset.y = content.cameraHeight;
    orbit.pitch = content.cameraPitch;
    return camera;
}

} // namespace

void BuildPlayerCharacter(const Stage& stage)
{
    const CharacterContent& content = CharacterContent::Get();
    Object& player = stage.CreatePlace("Start");
    player.SetName("Player");
    player.SetTag(std::string(PlayerLookup::DefaultTag));
    // `front()` needs at least one skin, which is why `CharacterContent::Read` refuses an empty
    // list. The rig starts with the same skin that `AddSkins` leaves visible.
    AddSkins(player, BuildCharacterRig(player, *content.skins.front().model));
    KeepInSight(player);

    ThirdPersonController& controller = player.Add<ThirdPersonController>();
    controller.jumpForce = content.jumpForce;
    controller.gravity = content.gravity;
    controller.rotationSpeed = content.rotationSpeed;
    controller.cameraTransform = BuildCamera(player);
}
