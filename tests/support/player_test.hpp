#pragma once

#include "player/character/camera_orbit.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/speed/speed_manager.hpp"
#include "tests/support/services_test.hpp"

/// The services, and a scene with a level floor at y = 0, the player at the origin, the orbit camera looking along +Z,
/// the wallet, the speed manager and the main prompt. It is built anew at every Restart.
class PlayerTest : public ServicesTest {
protected:
    PlayerTest();

    /// Adds a fixture's own things to the scene, while it is still asleep.
    virtual void BuildScene() {}

    void MovePlayerTo(Vec3 position) { player->Owner().SetPosition(position); }
    Vec3 PlayerPosition() const { return player->Owner().Position(); }

    /// Its object has the children "CarryPoint" and "Model"; the latter holds its animator.
    Ref<ThirdPersonController> player;
    Ref<CameraOrbit> camera;
    Ref<CashManager> wallet;
    Ref<SpeedManager> speed;

private:
    void BuildPlayer();
};
