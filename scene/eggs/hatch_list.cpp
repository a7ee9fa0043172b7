#include "scene/eggs/hatch_list.hpp"

#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_hatch_row.hpp"
#include "scene/eggs/tutorial_finger.hpp"
#include "scene/stage.hpp"
#include "services/ui/windows.hpp"

namespace {

EggHatchRow& CreateRowTemplate()
{
    Object& card =
        UI::AddPanel(Object::CreateTemplate("HatchList"), "Row", UI::Sized({700, 130}), Palette::Card).Owner();
    EggHatchRow& row = card.Add<EggHatchRow>();
    UI::AddIcon(card, "Glow", UI::At(Anchor::Left, {76, 0}, Vec2(140)), Sprite("glow"));
    row.eggIcon = UI::AddIcon(card, "EggIcon", UI::At(Anchor::Left, {76, 2}, Vec2(108)));

    Text& timer =
        UI::AddText(card, "Timer", UI::Inset({.left = 218, .right = 310}), {}, {.size = 48, .alignment = Anchor::Left});
    UI::AddIcon(timer.Owner(), "Clock", UI::At(Anchor::Left, {-38, 0}, Vec2(56)), Sprite("clock"));
    row.timerText = timer;

    const UI::Placement right = UI::Pinned(Anchor::Right, {-16, 0}, {284, 100});
    const auto open = UI::AddButton(card, "Open", right, {.text = "Open", .fontSize = 46});
    const auto skip = UI::AddButton(card, "SkipTime", right,
                                    {.color = Palette::Yellow, .icon = "video", .text = "Open Now", .fontSize = 34});
    skip.text->wrap = true;
    row.openButton = open.button;
    row.skipTime = skip.button;
    row.skipTimeText = skip.text;
    row.tutorialFinger = AddTutorialFinger(open.Owner(), UI::Pointing::Up);
    return row;
}

} // namespace

void BuildHatchList(const Stage& stage)
{
    const auto open = UI::AddMenuButton(stage.hud, "EggsButton", UI::At(Anchor::TopRight, {-85, -230}, Vec2(120)),
                                        {.color = Palette::Orange, .icon = "egg", .label = "Eggs"});
    const auto window = UI::AddWindow(
        stage.menus, "HatchList", UI::At(Anchor::Center, {0, 110}, {820, 740}),
        {.title = "Growing Eggs", .icon = "egg", .accent = Palette::Orange, .closeName = "HatchListClose"});
    UI::AddIcon(window.body, "Watermark", UI::Sized(Vec2(260)), Sprite("egg")).color = Colors::White.WithAlpha(0.25f);

    EggHatchPanel& list = open.Owner().Add<EggHatchPanel>();
    list.panel = window.root;
    list.openButton = open.button;
    list.closeButton = window.close;
    list.readyIndicator = UI::AddBadge(open.Owner(), "ReadyIndicator");
    list.content = UI::AddScrollList(window.body).content;
    list.rowTemplate = CreateRowTemplate();
    // From the left, as the pets button stands below.
    list.tutorialFinger = AddTutorialFinger(open.Owner(), UI::Pointing::Right);
}
