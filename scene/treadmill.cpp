#include "scene/treadmill.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"
#include "scene/player_content.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

namespace {

constexpr float BeltHeight = 0.22f;

/// What stands in the treadmill's place until it is bought.
Object& AddGhost(Object& parent)
{
    Object& ghost = TreadmillContent::Get().levels.front().model->Instantiate(&parent, "Ghost");
    ghost.Get<MeshRenderer>()->material.color = Colors::White.WithAlpha(0.45f);
    ghost.Get<Animator>()->SetSpeed(0);
    return ghost;
}

TreadmillUpgradePanel& AddSalesPanel(Object& place)
{
    // Over the side of the belt towards the pen, where the camera behind a player beside the treadmill, on it or at
    // the pen sees it between the corners of the screen; small enough to fit between the counters and the gains that
    // rise from a player on the belt. Its button is as tall as a line of its words needs at their full size, whatever
    // they say and in any language.
    constexpr Vec2 Size{440, 312};
    constexpr float Scale = 0.7f;
    constexpr float ButtonHeight = 144;
    constexpr float Top = 4.38f; // its top edge, in metres above the ground
    Object& sheet = UI::AddBillboard(place, "TreadmillPanel", {-1.5f, Top - Size.y / 2 * Scale / 100, 0}, Size);
    sheet.SetLocalScale(sheet.LocalScale() * Scale);
    sheet.Get<Canvas>()->minDistance = 5.5f;
    UI::AddPanel(sheet, "Plate", UI::Fill());
    Object& header = UI::AddPanel(sheet, "Header", UI::FromTop(0, 88), Palette::Orange).Owner();
    UI::AddIcon(header, "Icon", UI::At(Anchor::Left, {50, 8}, Vec2(96)), Sprite("shoe"));
    UI::AddLabel(header, "Title", UI::Inset({.left = 104, .right = 24}), "Treadmill", {.size = 50});

    const UI::Placement caption = UI::FromTop(92, 54, 20);
    const UI::Placement button = UI::FromBottom(18, ButtonHeight, 22);
    TreadmillUpgradePanel& panel = sheet.Add<TreadmillUpgradePanel>();

    Object& locked = UI::AddRect(sheet, "Locked", UI::Fill());
    UI::AddLabel(locked, "Caption", caption, "Unlock:");
    const auto unlock =
        UI::AddButton(locked, "TreadmillUnlock", button, {.icon = "lock", .text = "$0", .fontSize = 58});
    panel._unlockButton = unlock.button;
    panel._unlockPriceText = unlock.text;
    panel._lockedObjects.emplace_back(locked);

    Object& unlocked = UI::AddRect(sheet, "Unlocked", UI::Fill());
    panel._levelText = UI::AddText(unlocked, "Level", caption);
    const auto upgrade =
        UI::AddButton(unlocked, "TreadmillUpgrade", button, {.icon = "upgrade", .text = "$0", .fontSize = 58});
    panel._cashButton = upgrade.button;
    panel._priceText = upgrade.text;
    panel._unlockedObjects.emplace_back(unlocked);
    return panel;
}

void AddJumpOffHint(Object& hud, TreadmillStation& station)
{
    const auto placement = UI::At(Anchor::Bottom, {0, 312}, {560, 72});
    Object& hint = UI::AddPlate(hud, "TreadmillHint", placement, Palette::Window, "pill_outlined").Owner();
    UI::AddIcon(hint, "Icon", UI::At(Anchor::Left, {48, 0}, Vec2(60)), Sprite("jump"));
    UI::AddLabel(hint, "Text", UI::Inset({.left = 88, .right = 28}), "Jump to get off", {.size = 36});
    hint.SetActive(false);
    station.PlayerAttached.Subscribe(hint, [&hint] { hint.SetActive(true); });
    station.PlayerDetached.Subscribe(hint, [&hint] { hint.SetActive(false); });
}

} // namespace

TreadmillRig BuildTreadmillRig(Object& treadmill)
{
    treadmill.Add<BoxCollider>([](BoxCollider& deck) {
        deck.center = {0, BeltHeight / 2, 0};
        deck.size = {2, BeltHeight, 3.4f};
    });
    TreadmillRig rig{treadmill.CreateChild("RunAnchor", {0, BeltHeight, 0})};
    for (const TreadmillContent::Level& level : TreadmillContent::Get().levels) {
        Object& visual = level.model->Instantiate(&treadmill, level.model->Name());
        rig.levels.push_back({level.price, level.speedPerTick, visual});
    }
    ShowLevelVisual(rig.levels, 0);
    return rig;
}

void BuildTreadmill(const Stage& stage)
{
    const TreadmillContent& content = TreadmillContent::Get();
    Object& place = stage.CreatePlace("Treadmill");
    // The player comes from the plot's front and runs on in the same direction.
    Object& mat = Model::Get("treadmill_mat").Instantiate(&place, "Mat");
    mat.SetLocalRotation(Euler(0, 180, 0));

    Object& machine = mat.CreateChild("TreadmillStation");
    const TreadmillRig rig = BuildTreadmillRig(machine);
    TreadmillStation& station = machine.Add<TreadmillStation>();
    station._runAnchor = rig.runAnchor;
    station._detectionRadius = 1.4f;
    station._tickInterval = content.tickInterval;
    AddJumpOffHint(stage.hud, station);

    TreadmillUpgradePanel& panel = AddSalesPanel(place);
    panel._treadmill = station;
    panel._levels = rig.levels;
    panel._unlockPrice = content.unlockPrice;
    panel._lockedObjects.emplace_back(AddGhost(mat));
}
