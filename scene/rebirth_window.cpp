/*
 * Lays out the rebirth button on the HUD and the window behind it, and creates the RebirthManager
 * that works both. The code here makes widgets and hands them to the manager's fields, one by one.
 * Two rows show a value now and after a rebirth, and a bar shows progress in speed; their texts
 * start empty and are left to the manager.
 */
#include "scene/rebirth_window.hpp"

#include "engine/ui/slider.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/ui/windows.hpp"

namespace {

// The two texts of one row, as references, since the objects of the row own them.
struct Change {
    Text& now;
    Text& next;
};

/// A row that reads "icon, caption, now > next".
Change AddChangeRow(Object& body, std::string name, float top, std::string icon, std::string caption)
{
    // Rows are 112 tall, so tops of 0 and 124 leave a gap of 12 between them.
    Object& row = UI::AddPanel(body, std::move(name), UI::FromTop(top, 112), Palette::Card).Owner();
    UI::AddIcon(row, "Icon", UI::At(Anchor::Left, {64, 0}, Vec2(84)), Sprite(std::move(icon)));
    // The well on the right takes 380 and a margin of 18, which makes 398; the caption stops at
    // 410 and so stays 12 clear of it.
    UI::AddLabel(row, "Caption", UI::Inset({.left = 124, .right = 410}), std::move(caption),
                 {.size = 42, .alignment = Anchor::Left});
    Object& well =
        UI::AddPlate(row, "Values", UI::Pinned(Anchor::Right, {-18, 0}, {380, 80}), Palette::Well, "pill").Owner();
    // The texts span 16 to 160 and 220 to 364 of the well's 380. The 60 between them hold the
    // arrow of 48 with 6 to spare on each side.
    UI::AddIcon(well, "Arrow", UI::Sized(Vec2(48)), Sprite("arrow_right"));
    return {
        UI::AddText(well, "Now", UI::Inset({.left = 16, .right = 220}), {}, {.size = 46}),
        UI::AddText(well, "Next", UI::Inset({.left = 220, .right = 16}), {}, {.size = 46, .color = Palette::CashText})};
}

void AddProgress(Object& body, RebirthManager& rebirth)
{
    Image& fill = UI::AddBar(body, "SpeedProgress", UI::FromTop(262, 72, 40), Palette::Blue);
    // AddBar returns the coloured fill; the bar itself is the fill's parent, and the icon, the
    // text and the slider belong there.
    Object& bar = *fill.Owner().Parent();
    UI::AddIcon(bar, "Icon", UI::At(Anchor::Left, {8, 0}, Vec2(100)), Sprite("shoe"));
    rebirth._speedProgressText = UI::AddText(bar, "Text", UI::Fill(8), {}, {.size = 42});

    Slider& slider = bar.Add<Slider>();
    slider.fill = fill.Rectangle();
    // The slider only shows progress: the player must not be able to drag it.
    slider.interactable = false;
    rebirth._speedSlider = slider;
}

} // namespace

void BuildRebirthWindow(const Stage& stage)
{
    // The manager has a root object of its own, so hiding the window does not switch it off.
    RebirthManager& rebirth = Object::Create("RebirthManager").Add<RebirthManager>();
    const auto open = UI::AddMenuButton(stage.hud, "RebirthButton", UI::At(Anchor::TopLeft, {85, -310}, Vec2(120)),
                                        {.color = Palette::Pink, .icon = "rebirth", .text = "1x"});
    rebirth._openPanelButton = open.button;
    rebirth._multiplierText = open.text;

    const auto window =
        UI::AddWindow(stage.menus, "RebirthWindow", UI::At(Anchor::Center, {0, 110}, {1000, 720}),
                      {.title = "Rebirth", .icon = "rebirth", .accent = Palette::Pink, .closeName = "RebirthClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner(), {.keepsCash = true});
    rebirth._panelRoot = window.root;
    rebirth._closePanelButton = window.close;

    const Change count = AddChangeRow(window.body, "Count", 0, "star", "Rebirth");
    rebirth._currentRebirthText = count.now;
    rebirth._nextRebirthText = count.next;
    const Change income = AddChangeRow(window.body, "Income", 124, "cash", "Base income");
    rebirth._currentMultiplierText = income.now;
    rebirth._nextMultiplierText = income.next;

    AddProgress(window.body, rebirth);
    UI::AddLabel(window.body, "Warning", UI::FromTop(346, 84, 20),
                 "Your speed goes back to 20. You keep everything else.",
                 {.size = 30, .color = Palette::Yellow, .wrap = true});
    const auto confirm = UI::AddButton(window.body, "RebirthConfirm", UI::Pinned(Anchor::Bottom, {}, {520, 116}),
                                       {.icon = "rebirth", .label = "Rebirth", .fontSize = 50});
    // The long words of some languages fill the button: a wider gap keeps them clear of the icon.
    RectTransform& words = confirm.text->Rectangle();
    // Moving the lower left corner alone makes the words' box 8 narrower and leaves its right edge
    // where it was.
    words.SetOffsetMin(words.OffsetMin() + Vec2(8, 0));
    rebirth._rebirthButton = confirm.button;
}
