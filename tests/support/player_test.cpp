/*
 * Gives the application a recipe for the scene, with the derived fixture's BuildScene last so that
 * it finds the player, wallet and prompt in place.
 */
#include "tests/support/player_test.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/model.hpp"
#include "engine/ui/event_system.hpp"

PlayerTest::PlayerTest()
{
    // Called directly from this constructor, BuildScene would be PlayerTest's own empty one; the
    // stored lambda reaches the override once the derived fixture is constructed.
    application.buildScene = [this] {
        Object::Create("EventSystem").Add<EventSystem>();
        BoxCollider& floor = Object::Create("Floor").Add<BoxCollider>();
        // One unit thick and centred half a unit down, which puts its top at y = 0.
        floor.center = {0, -0.5f, 0};
        floor.size = {2000, 1, 2000};

        BuildPlayer();
        wallet = Object::Create("CashManager").Add<CashManager>();
        speed = Object::Create("SpeedManager").Add<SpeedManager>();
        AddMainPrompt();
        BuildScene();
    };
}

void PlayerTest::BuildPlayer()
{
    Object& character = AddTaggedPlayer();
    character.SetLayer(2);
    character.Add<CharacterController>().center = {0, 1, 0};
    character.CreateChild("CarryPoint", {0, 1.25f, 0.75f});
    Model::Get("hero").Instantiate(&character);

    Object& eye = Object::Create("Main Camera");
    eye.Add<Camera>();
    camera = eye.Add<CameraOrbit>();
    camera->target = character;

    player = character.Add<ThirdPersonController>();
    player->cameraTransform = eye;
}
