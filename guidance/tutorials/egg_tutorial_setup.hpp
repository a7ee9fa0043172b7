#pragma once

#include "engine/core/object.hpp"

class ArrowPathGenerator;
class CameraOrbit;
class EggCarryController;
class EggHatchPanel;
class EggPen;
class PetPen;
class RectTransform;
class ThirdPersonController;
class TreadmillStation;
class TreadmillUpgradePanel;

/// What the scene authors of the egg tutorial. A reference that is neither given nor found leaves its share of the
/// tutorial inert.
struct EggTutorialSetup {
    Ref<ArrowPathGenerator> arrowPathGenerator;
    Ref<Object> player;
    Ref<ThirdPersonController> playerController;
    Ref<EggCarryController> eggCarrier;
    Ref<EggPen> eggPen;
    Ref<PetPen> petPen;
    Ref<EggHatchPanel> hatchPanel;
    Ref<CameraOrbit> cameraOrbit;
    Ref<TreadmillUpgradePanel> treadmillUpgrade;
    Ref<TreadmillStation> treadmill;

    /// When empty, the carrier's safe boundary.
    Ref<Object> safeZonePoint;
    /// When empty, these two are the pen's own object.
    Ref<Object> penEntrancePoint;
    Ref<Object> penCameraFocusPoint;
    /// When empty, the middle of the pen.
    Ref<Object> penPlacementPoint;
    /// Anchored in the middle of its parent. When empty, a copy of the hatch panel's finger.
    Ref<RectTransform> penPlacementFinger;
    /// Shown on a desktop until the first theft.
    Ref<Object> firstEggPickupHintObject;
    std::vector<Ref<Object>> treadmillPurchaseHintObjects;

    /// Metres along the ground.
    float penEntranceReachDistance = 2.5f;
    float cameraOrbitDuration = 0.8f;
    float cameraOrbitPitch = 18;
    float playerTurnDuration = 0.35f;
    Vec3 penPlacementWorldOffset{0, 0.25f, 0};
    Vec2 penPlacementScreenOffset;
    /// Rounded up to whole seconds.
    float firstEggHatchSeconds = 3;
    /// The balance at which the player is sent to buy the treadmill.
    double cashThreshold = 500;

    /// Fills the empty references from the scene.
    void ResolveReferences();
};
