/*
 * Creates the day and night controller and gives it everything it works on: the light, the clock
 * on the HUD, the night barrier, and the guard, zone and notice of each special area. The clock
 * and the barrier's two boards put their texts into one list, `timerTexts`, so they are all driven
 * from one place. The barrier starts sunk, and a small component on it watches its height to
 * switch its models. Guards and zones are found by name, so they must have been built before.
 */
#include "scene/eggs/day_and_night.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "heist/camps/day_night_cycle_controller.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

#include <optional>

namespace {

/// Metres. The barrier is all that can be jumped and more, and by day it lies wholly under the ground.
constexpr float BarrierHeight = 7;
// Sections are set this far apart, so a narrower model would leave gaps between them.
constexpr float BarrierSectionWidth = 8;

/// Leaves the barrier's models out of the picture while it lies wholly under the ground, as it does all day: the
/// ground would hide every pixel of them, but only after they had been drawn.
class Buried : public Component {
private:
    void LateTick() override
    {
        // With a height of 7 the limit is -6.99. The starting height of -7 counts as buried, and
        // the spare centimetre forgives rounding at the end of a descent.
        const bool isBuried = Owner().LocalPosition().y <= 0.01f - BarrierHeight;
        if (isBuried == wasBuried)
            return;
        wasBuried = isBuried;
        // The renderers are switched and not the whole object, so that this component keeps
        // ticking and can notice the barrier rise again.
        for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Inactive::Include))
            renderer->SetEnabled(!isBuried);
    }

    // Empty until the first late tick. An empty value equals neither true nor false, so the
    // renderers are set once at the start, whichever state the barrier is in.
    std::optional<bool> wasBuried;
};

void AddClock(Object& hud, DayNightCycleController& cycle)
{
    // The offset is that of the plate's middle, hence the half height: its upper edge comes to lie
    // `DayClockTop` below the top of the screen.
    Object& clock =
        UI::AddPlate(hud, "DayClock", UI::At(Anchor::Top, {0, -Hud::DayClockTop - Hud::DayClock.y / 2}, Hud::DayClock),
                     Palette::Window, "pill_outlined")
            .Owner();
    cycle.nextStageImage = UI::AddIcon(clock, "NextPhase", UI::At(Anchor::Left, {34, 0}, Vec2(92)));
    cycle.timerTexts.emplace_back(UI::AddText(clock, "Time", UI::Inset({.left = 88, .right = 24}), {}, {.size = 42}));
    cycle.daySprite = Sprite("sun");
    cycle.nightSprite = Sprite("moon");
}

Text& AddBarrierClock(Object& barrier, float x)
{
    // A child of the barrier, so it rises and sinks along with it.
    Object& board = UI::AddBoard(barrier, "Countdown", {x, 2.6f, -0.3f}, {560, 230});
    UI::AddPanel(board, "Plate", UI::Fill(), Palette::Window);
    UI::AddIcon(board, "Moon", UI::At(Anchor::Left, {100, 0}, Vec2(160)), Sprite("moon"));
    UI::AddLabel(board, "Caption", UI::Inset({.left = 190, .right = 28, .top = 24, .bottom = 140}),
                 "New eggs in:", {.size = 46, .color = Palette::QuietText});
    return UI::AddText(board, "Time", UI::Inset({.left = 190, .right = 28, .top = 84, .bottom = 20}), {},
                       {.size = 100, .color = Palette::Yellow});
}

void AddBarrier(const WorldLayout& layout, DayNightCycleController& cycle)
{
    Object& barrier = Object::Create("NightBarrier");
    barrier.SetPosition({0, -BarrierHeight, 0.3f});
    const Model& section = Model::Get("night_barrier_section");
    const float west = layout.heistLane.min.x;
    // Rounded up, so that the lanes are covered to their end: 50 metres need 6.25 sections and get
    // 7, the last reaching 6 metres beyond. This counts on the heist lane lying west of the Mubble
    // lane.
    const int sectionCount = CeilToInt((layout.mubbleLane.max.x - west) / BarrierSectionWidth);
    // The half puts each section's middle in its own stretch, at 4, 12 and 20 metres from the west
    // end. The barrier stands at x = 0, so the layout's x serves as a local one.
    for (int i = 0; i < sectionCount; ++i)
        section.Instantiate(&barrier).SetLocalPosition(
            {west + (static_cast<float>(i) + 0.5f) * BarrierSectionWidth, 0, 0});

    // As wide as home, so that there is no way round whatever stands beside the lanes.
    const Bounds shape = section.LocalBounds();
    BoxCollider& solid = barrier.Add<BoxCollider>();
    solid.center = {layout.home.Center().x, shape.Center().y, shape.Center().z};
    solid.size = {layout.home.Width(), shape.Size().y, shape.Size().z};

    for (const Rect& lane : {layout.heistLane, layout.mubbleLane})
        cycle.timerTexts.emplace_back(AddBarrierClock(barrier, lane.Center().x));
    barrier.Add<Buried>();
    cycle.wall = barrier;
    // The same constant that sank the barrier, so a full rise brings its foot exactly to y = 0.
    cycle.wallRaiseDistance = BarrierHeight;
}

Object& AddNotice(Object& notices, std::string name, std::string words, const char* guardModel, Color color)
{
    Object& notice = UI::AddPanel(notices, std::move(name), UI::At(Anchor::Top, {}, {700, 120}), color).Owner();
    // Lets taps and clicks through to whatever lies behind the plate.
    notice.Get<Image>()->pointerTarget = false;
    // The guard's head stands a little out of the top, never as far as the notice above.
    UI::AddIcon(notice, "Icon", UI::At(Anchor::Left, {70, 6}, Vec2(126)), Sprite::OfModel(guardModel));
    UI::AddLabel(notice, "Text", UI::Inset({.left = 150, .right = 30, .top = 10, .bottom = 10}), std::move(words),
                 {.size = 44, .wrap = true});
    return notice;
}

// Inactive objects count too, so a special zone that is switched off at this moment is still
// found, and so is its guard.
Object* Find(std::string_view name)
{
    return Scene::FindByName(name, Inactive::Include);
}

} // namespace

void BuildDayAndNight(const Stage& stage)
{
    DayNightCycleController& cycle = Object::Create("DayNightCycle").Add<DayNightCycleController>();
    cycle.directionalLight = Scene::Find<Light>();
    AddClock(stage.hud, cycle);
    AddBarrier(stage.layout, cycle);

    cycle.angelGuard = Find("AngelGuard");
    cycle.angelEnvironment = Find("AngelZone");
    cycle.angelSpawnNotification =
        AddNotice(stage.notices, "AngelNotice", "ANGEL AREA SPAWNED!", "guard_angel", Palette::Blue);
    cycle.demonGuard = Find("DemonGuard");
    cycle.demonEnvironment = Find("DemonZone");
    cycle.demonSpawnNotification =
        AddNotice(stage.notices, "DemonNotice", "DEMON AREA SPAWNED!", "guard_demon", Palette::Red);
}
