#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "guidance/tutorials/egg_tutorial_stage.hpp"

#include <optional>

class EggPickup;
class EggTutorialTracking;
class Object;
class PlacedEgg;
struct EggTutorialSetup;

/// What each stage of the egg tutorial shows: arrows, fingers, hints and turns toward the pen. All but the finger over
/// the pen belong to others, and are only switched on and off here.
class EggTutorialPresentation {
public:
    EggTutorialPresentation(EggTutorialSetup& setup, EggTutorialTracking& tracking) : setup(setup), tracking(tracking)
    {}
    EggTutorialPresentation(const EggTutorialPresentation&) = delete;

    /// Unless the scene has a finger for the pen, makes a copy of the hatch panel's.
    void EnsurePlacementFinger();

    /// Starts from nothing, so that nothing lingers from the stage before.
    void ApplyStagePresentation(EggTutorialStage stage, bool firstEggHintDismissed);
    /// Once a frame: keeps the arrows and fingers on things that move or go.
    void Refresh(EggTutorialStage stage);
    void ClearAllPresentation();

private:
    bool IsRefreshDue(double interval);

    void SetArrowTarget(Object* target);
    void ClearArrows();
    void SetArrowToNearestEgg();
    void TurnToward(const Object* point);

    void ShowTrackedInventoryFinger();
    void ShowTrackedPetInventoryFinger();
    void ShowRowFinger(PlacedEgg* egg);

    void SetPlacementFingerVisible(bool visible);
    void UpdatePlacementFingerPosition();
    /// In pixels, with the depth in front of the camera as z; empty without the pen's camera.
    std::optional<Vec3> ProjectPlacementSpot() const;
    bool IsPlacementSpotInView() const;

    void SetPurchaseHintsVisible(bool visible);
    /// It speaks of keys, so a mobile device never shows it.
    void SetFirstEggPickupHintVisible(bool visible);

    EggTutorialSetup& setup;
    EggTutorialTracking& tracking;
    Ref<EggPickup> arrowEggTarget;
    Ref<PlacedEgg> rowFingerTarget;
    bool placementFingerRequested = false;
    /// In real time.
    double nextGuidanceRefreshTime = 0;
};
