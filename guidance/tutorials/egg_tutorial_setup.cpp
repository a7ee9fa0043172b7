/*
 * Fills the empty references of the tutorial's setup, first the components and then the objects
 * derived from them, so the order of the steps matters.
 */
#include "guidance/tutorials/egg_tutorial_setup.hpp"

#include "engine/core/scene.hpp"
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/pets/pet_pen.hpp"
#include "player/character/camera_orbit.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"

namespace {

// Without a second argument the whole scene is searched, inactive objects included, and that
// happens even when the reference is already set. A null fallback leaves the reference empty.
template <typename T>
void Default(Ref<T>& reference, T* fallback = Scene::Find<T>(Inactive::Include))
{
    if (!reference)
        reference = fallback;
}

} // namespace

void EggTutorialSetup::ResolveReferences()
{
    Default(arrowPathGenerator, ArrowPathGenerator::Instance());
    Default(playerController, ThirdPersonController::Instance());
    Default(eggCarrier, EggCarryController::Instance());
    Default(cameraOrbit, CameraOrbit::Instance());
    Default(eggPen);
    Default(petPen);
    Default(hatchPanel);
    Default(treadmillUpgrade);
    Default(treadmill);

    // The first source that yields a player wins: the controller, then the arrow generator.
    if (const ThirdPersonController* controller = ThirdPersonController::Instance())
        Default(player, &controller->Owner());
    if (arrowPathGenerator)
        Default(player, arrowPathGenerator->player.Get());
    // Needs the carrier resolved above, just as the entrance and the camera focus need the pen.
    if (eggCarrier)
        Default(safeZonePoint, eggCarrier->SafeBoundary());
    if (eggPen) {
        Default(penEntrancePoint, &eggPen->Owner());
        Default(penCameraFocusPoint, &eggPen->Owner());
    }
}
