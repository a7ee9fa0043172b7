#include "scene/guidance/tutorials.hpp"

#include "engine/core/scene.hpp"
#include "engine/render/model.hpp"
#include "guidance/tutorials/arrow_path_generator.hpp"
#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "guidance/tutorials/tutorial_arrow_manager.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "player/character/camera_orbit.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/effects/tweeners.hpp"
#include "services/ui/widgets.hpp"

namespace {

/// A hint that has the arrows lead to its object while that is active.
class ArrowLure : public Component {
    void OnEnabled() override { ArrowPathGenerator::Instance()->LeadTo(&Owner()); }
};

/// The tutorials share one arrow guide, so the second waits for the first.
class TutorialHandover : public Component {
public:
    Ref<Object> mubbleTutorial;
    Ref<Object> hint;

private:
    void Tick() override
    {
        const EggTutorialManager* eggTutorial = EggTutorialManager::Instance();
        if (!eggTutorial || !eggTutorial->IsCompleted())
            return;
        mubbleTutorial->SetActive(true);
        hint->SetActive(true);
        DestroyComponent();
    }
};

/// The tutorial turns the camera towards one point as the first egg comes home, as it is planted and as it is ready,
/// and as the first pet goes in. On the way in the view must show the pen's sign at the far end, which a narrow screen
/// would otherwise put behind the right column at the entrance. From then on it must show the treadmill, which comes
/// next, clear of the counters and the left column, and leave the signs that it takes in clear of the finger at the
/// eggs' button. A narrow screen has no room for the pen's sign beside the treadmill once the player is in the pen: the
/// point then stands far off beyond the pen on the treadmill's side, so that the view looks between the treadmill and
/// the trail shop, and the pen's sign is out of it. At the entrance, further off, both fit: the point stands in the far
/// corner on the treadmill's side, which keeps the sign left of that finger.
class PenCameraFocus : public Component {
public:
    Vec3 onTheWayIn;
    Vec3 atTheEntrance;
    Vec3 inThePen;

private:
    void Begin() override { Follow(); }
    void Tick() override { Follow(); }

    void Follow()
    {
        const EggTutorialManager* tutorial = EggTutorialManager::Instance();
        if (!tutorial)
            return;
        const EggTutorialStage stage = tutorial->CurrentStage();
        const bool inPen =
            tutorial->eggPen && tutorial->player && tutorial->eggPen->ContainsXZ(tutorial->player->Position());
        const bool wayIn = stage == EggTutorialStage::FindEgg || stage == EggTutorialStage::CarryEggToSafeZone ||
                           stage == EggTutorialStage::GoToPenEntrance;
        Owner().SetLocalPosition(inPen ? inThePen : wayIn ? onTheWayIn : atTheEntrance);
        if (tutorial->IsCompleted())
            DestroyComponent();
    }
};

/// As the Mubble tutorial sends the player on to the base and to the speed shop, the camera swings round towards the
/// place, as the egg tutorial's does towards the pen. The corners and the right column of the screen stand at the
/// height of the signs and boards far off, and only the middle of the view keeps them clear; left alone, the camera
/// would look wherever the player last left it.
class ArrowTutorialCameraTurn : public Component {
public:
    /// Seen from the Mubbles' lane; the arrows lead past it to a free slot within, so it stays near the middle.
    Ref<Object> baseSign;
    Ref<Object> speedShop;
    float duration = 0;
    float pitch = 0;

private:
    void Tick() override
    {
        const TutorialArrowManager* tutorial = TutorialArrowManager::Instance();
        if (!tutorial)
            return;
        if (tutorial->IsCompleted()) {
            DestroyComponent();
            return;
        }
        const TutorialState state = tutorial->CurrentState();
        if (state == turnedFor)
            return;
        turnedFor = state;
        // The nearest Mubble is looked for from wherever the player stands, and the pad of the slot is a step away,
        // in the view that came into the base.
        const Object* place = state == TutorialState::GoToBase        ? baseSign.Get()
                              : state == TutorialState::GoToSpeedShop ? speedShop.Get()
                                                                      : nullptr;
        CameraOrbit* camera = CameraOrbit::Instance();
        if (camera && place)
            camera->OrbitToward(place, duration, pitch);
    }

    TutorialState turnedFor = TutorialState::GoToMubble;
};

void AddArrowGuide(Object& guide)
{
    ArrowPathGenerator& arrows = guide.Add<ArrowPathGenerator>();
    arrows.player = Scene::FindByName("Player");
    arrows.arrowTemplate = Model::Get("guide_arrow").Instantiate(&Object::CreateTemplate("GuideArrow"), "Arrow");
    arrows.spacing = 1.6f;
    arrows.maxArrows = 16;
    arrows.startOffset = 1;
    // The row stops a whole spacing short by itself, and prompts come up only quite near.
    arrows.endOffset = -1.1f;
}

/// A line of advice at the top of the notices; starts switched off.
Object& AddHint(const Stage& stage, std::string name, std::string icon, std::string advice)
{
    const auto placement = UI::At(Anchor::Top, {}, {900, 84});
    Object& hint = UI::AddPlate(stage.notices, std::move(name), placement, Palette::Window, "pill_outlined").Owner();
    hint.SetActive(false);
    // On a narrow screen the advice takes two lines.
    Hud::AcrossTheNotices(hint, 104);
    Image& picture = UI::AddIcon(hint, "Icon", UI::At(Anchor::Left, {52, 4}, Vec2(100)), Sprite(std::move(icon)));
    picture.Owner().Add<UI::ScaleTweener>().targetScale = Vec3(1.15f);
    UI::AddLabel(hint, "Text", UI::Inset({.left = 116, .right = 36}), std::move(advice), {.size = 40, .wrap = true});
    return hint;
}

/// A finger over a ring; the ring lies on the spot to press.
RectTransform& AddPlacementFinger(Object& hud)
{
    Object& spot = UI::AddRect(hud, "PenPlacementTutorialFinger", UI::Sized(Vec2(20)));
    spot.SetActive(false);
    spot.MoveToFirstSibling();
    Image& ring = UI::AddIcon(spot, "Ring", UI::Sized({190, 84}), Sprite("ring"));
    ring.preserveAspect = false;
    ring.color = Palette::Yellow;
    ring.Owner().Add<UI::ScaleTweener>().duration = 0.4f;
    Object& finger = UI::AddFinger(spot);
    finger.SetLocalScale(1.3f);
    finger.SetActive(true);
    return *spot.Get<RectTransform>();
}

std::vector<Ref<Object>> AddPurchaseHints(const Stage& stage)
{
    Object& stand = Scene::FindByName("Treadmill")->CreateChild("TreadmillPurchaseSpot", {0, 0, 3});
    stand.SetActive(false);
    stand.Add<ArrowLure>();

    Object& buyButton = *Scene::FindByName("Treadmill/TreadmillPanel/Locked/TreadmillUnlock");
    return {stand, UI::AddFinger(buyButton, "Finger", UI::Pointing::Up),
            AddHint(stage, "BuyTreadmillHint", "shoe", "Buy the treadmill to get faster!")};
}

void AddEggTutorial(const Stage& stage, Object& guide)
{
    EggTutorialManager& tutorial = guide.Add<EggTutorialManager>();
    Object& pen = *Scene::FindByName("Pen");
    const float gate = stage.layout.PlaceNamed("Pen").size.y / 2;
    tutorial.safeZonePoint = guide.CreateChild("SafeZonePoint", {-3, 0, -2.5f});
    tutorial.penEntrancePoint = pen.CreateChild("Entrance", {0, 0, gate});
    // Ahead and to the right, clear of the player's own figure and of the joystick.
    tutorial.penPlacementPoint = pen.CreateChild("PlacementPoint", {-2.5f, 0, gate - 4});
    Object& focus = pen.CreateChild("CameraFocus", {0, 0, -gate + 1});
    focus.Add<PenCameraFocus>([&](PenCameraFocus& point) {
        point.onTheWayIn = focus.LocalPosition();
        point.atTheEntrance = {5.4f, 0, -gate + 2};
        point.inThePen = {19, 0, -gate};
    });
    tutorial.penCameraFocusPoint = focus;
    tutorial.penPlacementWorldOffset = {};
    tutorial.penEntranceReachDistance = 2;
    // Level enough that the boards and signs far off stand below the notices at the top of the screen.
    tutorial.cameraOrbitPitch = 20;
    tutorial.penPlacementFinger = AddPlacementFinger(stage.hud);
    tutorial.firstEggPickupHintObject =
        AddHint(stage, "FirstEggHint", "egg", "Follow the arrows and hold E to steal an egg!");
    tutorial.treadmillPurchaseHintObjects = AddPurchaseHints(stage);
}

} // namespace

void BuildTutorials(const Stage& stage)
{
    Object& guide = Object::Create("ArrowGuide");
    AddArrowGuide(guide);
    AddEggTutorial(stage, guide);

    Object& mubbleTutorial = Object::Create("MubbleTutorial");
    mubbleTutorial.SetActive(false);
    Object& hint = AddHint(stage, "FirstMubbleHint", "mubble", "Grab a Mubble and bring it to your base!");
    mubbleTutorial.Add<TutorialArrowManager>().firstPickupHintObject = hint;
    const EggTutorialManager& eggTutorial = *guide.Get<EggTutorialManager>();
    mubbleTutorial.Add<ArrowTutorialCameraTurn>([&](ArrowTutorialCameraTurn& turn) {
        turn.baseSign = Scene::FindByName("MubbleBase/Sign");
        turn.speedShop = Scene::FindByName("SpeedShop/SpeedShopSpot");
        turn.duration = eggTutorial.cameraOrbitDuration;
        turn.pitch = eggTutorial.cameraOrbitPitch;
    });

    TutorialHandover& handover = guide.Add<TutorialHandover>();
    handover.mubbleTutorial = mubbleTutorial;
    handover.hint = hint;
}
