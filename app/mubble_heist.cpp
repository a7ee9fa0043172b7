#include "app/mubble_heist.hpp"

#include "scene/game_scene.hpp"
#include "sdk/startup/bootstrap.hpp"

Application MubbleHeist()
{
    Application game;
    game.identifier = "com.example.mubbleheist";

    // Each of these reads content that must be there, so that a fault in it stops the launch.

    // In the order they run before the scene is built.
    game.beforeScene.emplace_back(Bootstrap::Initialize);

    game.buildScene = BuildGameScene;

    // In the order they run once the scene has woken.

    return game;
}
