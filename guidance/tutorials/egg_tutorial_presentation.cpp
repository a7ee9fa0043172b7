/*
 * Turns a stage into what the player sees. ApplyStagePresentation wipes everything and sets up the
 * hints of the new stage; Refresh then runs each frame with the same stage and corrects only what
 * can go out of date. The repeated searches share one timer, which is enough because a stage has
 * at most one search that uses it. The finger over the pen needs no timer and follows its spot
 * every frame for as long as it is requested.
 */
#include "guidance/tutorials/egg_tutorial_presentation.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "guidance/tutorials/egg_tutorial_setup.hpp"
#include "guidance/tutorials/egg_tutorial_tracking.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_inventory_slot_ui.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_record.hpp"
#include "player/character/camera_orbit.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/ui/optional_parts.hpp"

using enum EggTutorialStage;

namespace {

// Seconds of real time between searches.
constexpr double ArrowRefreshInterval = 0.5;
constexpr double FingerRefreshInterval = 0.35;

/// Hides the fingers of all the other quick slots.
void PointAtQuickSlot(int slot)
{
    // A negative slot lights no finger at all, which is how HideAllInventoryFingers works.
    for (EggInventorySlotUI* view : Scene::FindAll<EggInventorySlotUI>(Inactive::Include))
        view->SetTutorialFingerVisible(slot >= 0 && view->SlotIndex() == slot);
}

void HideAllInventoryFingers()
{
    PointAtQuickSlot(EggInventory::None);
}

} // namespace

void EggTutorialPresentation::EnsurePlacementFinger()
{
    // Also makes a second call harmless, since the copy is stored in the same field at the end.
    if (setup.penPlacementFinger || !setup.hatchPanel)
        return;
    const Object* source = setup.hatchPanel->TutorialFingerObject();
    const Image* look = source ? source->GetInChildren<Image>(Inactive::Include) : nullptr;
    Canvas* canvas = source ? source->GetInParents<Canvas>() : nullptr;
    if (!look || !canvas)
        return;

    RectTransform& finger = RectTransform::Create("PenPlacementTutorialFinger", canvas->Root().Owner());
    finger.Place(Anchor::Center, {}, look->Rectangle().Size(), look->Rectangle().Pivot());
    Object& object = finger.Owner();
    // Stays off until a stage asks for it through SetPlacementFingerVisible.
    object.SetActive(false);
    object.SetLayer(source->Layer());
    object.SetLocalRotation(look->Owner().LocalRotation());

    Image& image = object.Add<Image>();
    image.sprite = look->sprite;
    image.color = look->color;
    image.material = look->material;
    image.preserveAspect = true;
    // The finger lies right over the spot it points at, so it must not catch the pointer itself.
    image.pointerTarget = false;
    setup.penPlacementFinger = finger;
}

void EggTutorialPresentation::ApplyStagePresentation(EggTutorialStage stage, bool firstEggHintDismissed)
{
    ClearAllPresentation();
    // Lets the first search in Refresh run at once, without waiting out an interval begun in the
    // stage before.
    nextGuidanceRefreshTime = 0;

    switch (stage) {
    case FindEgg:
        SetFirstEggPickupHintVisible(!firstEggHintDismissed);
        SetArrowToNearestEgg();
        break;
    case CarryEggToSafeZone: SetArrowTarget(setup.safeZonePoint); break;
    case GoToPenEntrance:
        SetArrowTarget(setup.penEntrancePoint);
        // With no focus point for the pen, the entrance serves instead, as the player is heading
        // there anyway.
        TurnToward(setup.penCameraFocusPoint ? setup.penCameraFocusPoint : setup.penEntrancePoint);
        break;
    case SelectEggSlot: ShowTrackedInventoryFinger(); break;
    case PlaceEggInPen:
        SetPlacementFingerVisible(true);
        // A restart puts the player back on the start, from where the finger would be off the screen.
        if (!IsPlacementSpotInView())
            TurnToward(setup.penCameraFocusPoint);
        break;
    case WaitForEgg:
        // The egg may have been planted from anywhere in the pen; the treadmill comes next.
        TurnToward(setup.penCameraFocusPoint);
        break;
    case OpenHatchPanel:
        if (setup.hatchPanel)
            setup.hatchPanel->SetTutorialFingerVisible(true);
        // From wherever the wait was spent, so that the finger at the eggs' button leaves the signs in view clear.
        TurnToward(setup.penCameraFocusPoint);
        break;
    case OpenReadyEgg: ShowRowFinger(tracking.FindReadyEgg()); break;
    case SelectPetSlot: ShowTrackedPetInventoryFinger(); break;
    case PlacePetInPen:
        SetPlacementFingerVisible(true);
        TurnToward(setup.penCameraFocusPoint);
        break;
    case BuyTreadmill: SetPurchaseHintsVisible(true); break;
    // Without a treadmill the target is null, which switches the arrows off.
    case GoToTreadmill: SetArrowTarget(setup.treadmill ? &setup.treadmill->RunAnchor() : nullptr); break;
    case WaitForHatchedPet:
    case WaitForCash:
    case Completed: break;
    }
}

void EggTutorialPresentation::Refresh(EggTutorialStage stage)
{
    if (stage == FindEgg) {
        // The arrows stay with the egg they chose while it is available, even if another comes
        // nearer. IsRefreshDue has to be asked last: a yes from it starts a new interval, which
        // would be wasted while the target is still good.
        if (!(arrowEggTarget && arrowEggTarget->IsAvailable()) && IsRefreshDue(ArrowRefreshInterval))
            SetArrowToNearestEgg();
    } else if (stage == SelectEggSlot) {
        if (IsRefreshDue(FingerRefreshInterval))
            ShowTrackedInventoryFinger();
    } else if (stage == SelectPetSlot) {
        if (IsRefreshDue(FingerRefreshInterval))
            ShowTrackedPetInventoryFinger();
    } else if (stage == OpenReadyEgg) {
        // Compared every frame without the timer, so the finger moves on as soon as the ready egg
        // changes. When none is left, the null clears the row.
        if (PlacedEgg* ready = tracking.FindReadyEgg(); ready != rowFingerTarget)
            ShowRowFinger(ready);
    }
    // Comes after the stages and apart from them, since it depends on the request alone and not on
    // which stage made it.
    if (placementFingerRequested)
        UpdatePlacementFingerPosition();
}

void EggTutorialPresentation::ClearAllPresentation()
{
    rowFingerTarget = nullptr;
    ClearArrows();
    HideAllInventoryFingers();
    if (setup.hatchPanel)
        setup.hatchPanel->ClearTutorialHints();
    SetPlacementFingerVisible(false);
    SetPurchaseHintsVisible(false);
    SetFirstEggPickupHintVisible(false);
}

bool EggTutorialPresentation::IsRefreshDue(double interval)
{
    // A yes uses up the turn: asked at 100 s with an interval of 0.5, it says no until 100.5 s.
    // Callers must therefore do their search whenever they get a yes.
    if (Time::RealNow() < nextGuidanceRefreshTime)
        return false;
    nextGuidanceRefreshTime = Time::RealNow() + interval;
    return true;
}

void EggTutorialPresentation::SetArrowTarget(Object* target)
{
    if (setup.arrowPathGenerator)
        setup.arrowPathGenerator->LeadTo(target);
}

void EggTutorialPresentation::ClearArrows()
{
    // Forgotten together with the arrows, so that a later FindEgg does not take an old egg for its
    // present target.
    arrowEggTarget = nullptr;
    SetArrowTarget(nullptr);
}

void EggTutorialPresentation::SetArrowToNearestEgg()
{
    arrowEggTarget = nullptr;
    // Starting from infinity lets the first usable egg win. Squared distances are enough for
    // comparing, and on a tie the egg found first stays.
    float nearest = std::numeric_limits<float>::infinity();
    for (EggPickup* pickup : EggPickup::Spawned()) {
        if (!setup.player || !pickup->IsActiveAndEnabled() || !pickup->IsAvailable() || !pickup->Egg())
            continue;
        const float distance = SquaredLength(Flat(pickup->Owner().Position() - setup.player->Position()));
        if (distance < nearest) {
            nearest = distance;
            arrowEggTarget = pickup;
        }
    }
    // With no usable egg, or no player to measure from, this passes null and the row disappears
    // until a later search finds one.
    SetArrowTarget(arrowEggTarget ? &arrowEggTarget->Owner() : nullptr);
}

void EggTutorialPresentation::TurnToward(const Object* point)
{
    if (setup.playerController)
        setup.playerController->FaceTowards(point, setup.playerTurnDuration);
    if (setup.cameraOrbit)
        setup.cameraOrbit->OrbitToward(point, setup.cameraOrbitDuration, setup.cameraOrbitPitch);
}

void EggTutorialPresentation::ShowTrackedInventoryFinger()
{
    const int slot = tracking.FindInventoryEgg();
    // Captured again on each refresh, so the tracking keeps up if the egg has moved to another
    // slot.
    tracking.CaptureEggIn(slot);
    PointAtQuickSlot(slot);
}

void EggTutorialPresentation::ShowTrackedPetInventoryFinger()
{
    const EggInventory* inventory = EggInventory::Instance();
    const PetRecord* pet = tracking.FindTrackedPet(true);
    // The tracked pet's own slot is tried first, and the loop below runs only if that fails. Its
    // first success ends the loop and makes that pet the tracked one, so the finger and the
    // tracking agree.
    bool found = pet && inventory && tracking.CapturePetIn(inventory->FindQuickPetIndex(pet->Uid));
    // A pet in the backpack cannot be pointed at, so one in the quick slots takes its place.
    for (int slot = 0; pet && inventory && !found && slot < std::ssize(inventory->QuickEntries()); ++slot)
        found = tracking.CapturePetIn(slot);
    PointAtQuickSlot(found ? tracking.trackedPet.quickSlot : EggInventory::None);
}

void EggTutorialPresentation::ShowRowFinger(PlacedEgg* egg)
{
    // Remembered even without a panel, so that Refresh sees no difference and does not repeat the
    // call every frame.
    rowFingerTarget = egg;
    if (setup.hatchPanel)
        setup.hatchPanel->SetTutorialRowTarget(egg);
}

void EggTutorialPresentation::SetPlacementFingerVisible(bool visible)
{
    // The wish is kept apart from the object's active state, because the finger is also switched
    // off while its spot is behind the camera. Were the active state used instead, Refresh would
    // stop updating it and it would never come back.
    placementFingerRequested = visible;
    SetShown(setup.penPlacementFinger, visible);
    if (visible)
        UpdatePlacementFingerPosition();
}

void EggTutorialPresentation::UpdatePlacementFingerPosition()
{
    RectTransform* finger = setup.penPlacementFinger;
    const std::optional<Vec3> spot = ProjectPlacementSpot();
    if (!finger || !spot)
        return;
    // A spot behind the camera still projects to some pixel, so without this test the finger would
    // point at a place that has nothing to do with the pen.
    const bool inFront = spot->z > 0;
    finger->Owner().SetActive(inFront);

    const Object* parent = finger->Owner().Parent();
    const RectTransform* frame = parent ? parent->Get<RectTransform>() : nullptr;
    // The pixel position is converted to the parent's own space first, and the offset is added
    // after that, so it is measured in the parent's units and not in pixels.
    if (const auto local = inFront && frame ? frame->ScreenToLocal(Vec2(*spot)) : std::nullopt)
        finger->SetAnchoredPosition(*local + setup.penPlacementScreenOffset);
}

std::optional<Vec3> EggTutorialPresentation::ProjectPlacementSpot() const
{
    const Camera* camera = setup.eggPen ? setup.eggPen->WorldCamera() : nullptr;
    if (!camera)
        return std::nullopt;
    // The pen's own centre is used when no placement point is set. The offset applies to either.
    const Vec3 spot = setup.penPlacementPoint ? setup.penPlacementPoint->Position() : setup.eggPen->PlacementCenter();
    return camera->WorldToScreenPoint(spot + setup.penPlacementWorldOffset);
}

bool EggTutorialPresentation::IsPlacementSpotInView() const
{
    const std::optional<Vec3> spot = ProjectPlacementSpot();
    // On a 1920 by 1080 screen, a spot at (960, 1200) with depth 5 is in front of the camera but
    // outside the picture, so PlaceEggInPen turns the player toward the pen.
    return spot && spot->z > 0 && Rect{{}, Screen::Size()}.Contains(Vec2(*spot));
}

void EggTutorialPresentation::SetPurchaseHintsVisible(bool visible)
{
    for (Object* hint : setup.treadmillPurchaseHintObjects)
        SetShown(hint, visible);
}

void EggTutorialPresentation::SetFirstEggPickupHintVisible(bool visible)
{
    // The device is asked only when the hint is to be shown; hiding works the same everywhere.
    SetShown(setup.firstEggPickupHintObject, visible && !TovaskSDK::Device().IsMobile());
}
