#include "scene/eggs/pen.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/model.hpp"
#include "engine/tween/tweens.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/egg_world_label.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "scene/halo.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

namespace {

/// Only the back half has a solid fence. The front half is edged with logs to step over, because the straight ways in
/// from the safe line and out to the treadmill cross it.
void AddFence(Object& pen, Vec2 plot)
{
    const auto addRun = [&](Vec2 middle, Vec2 extent) {
        BoxCollider& run = pen.CreateChild("Fence", {middle.x, 0.5f, middle.y}).Add<BoxCollider>();
        run.size = {extent.x, 1, extent.y};
    };
    constexpr float thickness = 0.3f;
    const Vec2 half = plot * 0.5f;
    addRun({0, -half.y}, {plot.x, thickness});
    for (const float x : {-half.x, half.x})
        addRun({x, -half.y / 2}, {thickness, half.y + 1});
}

EggWorldLabel& CreateLabelTemplate()
{
    Object& root = Object::CreateTemplate("EggWorldLabel");
    Object& sheet = UI::AddTag(root, "Sheet", {0, 0.35f, 0}, {230, 90});
    // Room above the sheet for the accents of a second line's worth of name, which stands on the timer.
    Text& name =
        UI::AddText(sheet, "Name", UI::FromTop(-42, 82), {}, {.size = 25, .alignment = Anchor::Bottom, .wrap = true});
    Text& timer = UI::AddText(sheet, "Timer", UI::FromBottom(0, 48), {}, {.size = 34, .color = Palette::Yellow});
    EggWorldLabel& label = root.Add<EggWorldLabel>();
    label.Setup(&name, &timer);
    return label;
}

/// It opens behind the pet as the shell bursts, and goes with the egg.
void ShineOnHatching(PlacedEgg& egg)
{
    Object& halo = AddHalo(egg.Owner(), WorldUp * 1.6f);
    if (const Camera* camera = Camera::Main())
        halo.SetPosition(halo.Position() + camera->Owner().Forward() * 0.8f);
    const Vec3 fullScale = halo.LocalScale();
    halo.SetLocalScale(0);
    Tweens::Sequence(halo)
        .ThenWait(0.45f)
        .Then(Tweens::Scale(halo, fullScale, 0.35f).Eased(Ease::OutBack))
        .ThenWait(1)
        .Then(Tweens::Scale(halo, 0, 0.2f));
}

} // namespace

void BuildPen(const Stage& stage)
{
    Object& place = stage.CreatePlace("Pen");
    const Vec2 plot = stage.layout.PlaceNamed("Pen").size;
    Model::Get("pen").Instantiate(&place);
    Model::Get("pen_arch").Instantiate(&place, "Arch").Get<MeshRenderer>()->fadesWhenInTheWay = true;
    AddFence(place, plot);
    UI::AddSign(place, "Sign", {0, 3.6f, 0.9f - plot.y / 2},
                {.label = "Eggs & Pets", .icon = "egg", .color = Palette::Orange});

    BoxCollider& turf = place.Add<BoxCollider>();
    turf.isTrigger = true;
    turf.size = {plot.x - 1, 0.1f, plot.y - 1};

    EggPen& pen = place.Add<EggPen>();
    pen.Setup(&turf, nullptr, &place.CreateChild("Eggs"), {.color = Color::Hex(0x8A5A33)}, &CreateLabelTemplate());
    pen.placementMask = MaskOf(0);
    PlacedEgg::AnyOpeningStarted.Subscribe(pen, [](PlacedEgg& egg) { ShineOnHatching(egg); });
}
