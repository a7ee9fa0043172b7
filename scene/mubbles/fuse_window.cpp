/*
 * Builds the fuse window: a row of input cells on the left, an arrow, two possible outcomes on the
 * right, and a status strip and the main button along the bottom. The helpers create the widgets
 * and store them in the fields of FusePanel, FuseSlotUI and FusionResultItemUI, so the layout is
 * decided here and the behaviour in those components. BuildFuseWindow calls them in turn, once the
 * panel they fill exists.
 */
#include "scene/mubbles/fuse_window.hpp"

#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/fusion/fuse_panel.hpp"
#include "mubbles/fusion/fuse_slot_ui.hpp"
#include "mubbles/fusion/fusion_result_item_ui.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/effects/small_effects.hpp"
#include "services/ui/windows.hpp"

namespace {

/// The cards that go in are wide enough for the longest name of a rarity, those that may come out for a name.
constexpr Vec2 InputSize{216, 370};
constexpr Vec2 OutcomeSize{180, 370};
constexpr float CardSpacing = 8;
/// Dark enough for the colour of every rarity to be read on it.
constexpr Color CardColor = Color::Hex(0x2A2566);

// Cells run from the left in steps of 216 + 8 = 224, so index 2 starts at 448. The plus and the
// filled card are handed over as two separate states of the one cell.
FuseSlotUI& AddInputCell(Object& body, int index)
{
    const auto placement =
        UI::Pinned(Anchor::TopLeft, {static_cast<float>(index) * (InputSize.x + CardSpacing), 0}, InputSize);
    Object& cell = UI::AddPlate(body, fmt::format("FuseCell{}", index), placement, Palette::Well).Owner();

    FuseSlotUI& slot = cell.Add<FuseSlotUI>();
    Image& plus = UI::AddIcon(cell, "Empty", UI::Sized(Vec2(84)), Sprite("plus"));
    plus.color = Colors::White.WithAlpha(0.35f);
    slot._emptyState = plus.Owner();

    Object& card = UI::AddPanel(cell, "Filled", UI::Fill(), CardColor).Owner();
    slot._filledState = card;
    // The boxes of the two lines overlap a little, the letters do not.
    slot._iconImage = UI::AddIcon(card, "Icon", UI::FromTop(10, 136));
    // The heights add up closely: the name ends at 204, the rarity at 260, and the button below
    // starts at 370 - 106 = 264. A taller line here runs into the button.
    slot._nameText = UI::AddText(card, "Name", UI::FromTop(144, 60, 8), {}, {.size = 32});
    slot._rarityText = UI::AddText(card, "Rarity", UI::FromTop(202, 58, 6), {}, {.size = 28});
    // The button belongs to the cell and not to the card, so it has to be shown and hidden apart
    // from the filled state.
    slot._returnButton =
        UI::AddButton(cell, "ReturnButton", UI::FromBottom(10, 96, 10), {.label = "Take back", .fontSize = 30}).button;
    return slot;
}

FusionResultItemUI& AddOutcome(Object& body, std::string name, float x)
{
    Object& well =
        UI::AddPlate(body, name + "Well", UI::Pinned(Anchor::TopRight, {x, 0}, OutcomeSize), Palette::Well).Owner();
    UI::AddIcon(well, "Unknown", UI::Sized(Vec2(96)), Sprite("question")).color = Colors::White.WithAlpha(0.35f);

    // The name is moved away here, so the well's name has to be made from it first. The question
    // mark belongs to the well and does not go when the card is hidden.
    Object& card = UI::AddPanel(well, std::move(name), UI::Fill(), CardColor).Owner();
    // The rays and the icon share a middle, 24 + 88 = 34 + 78 = 112 below the top, so moving one
    // means moving the other.
    UI::AddIcon(card, "Glow", UI::FromTop(24, 176), Sprite("rays")).color = Palette::Yellow.WithAlpha(0.6f);
    FusionResultItemUI& item = card.Add<FusionResultItemUI>();
    item._iconImage = UI::AddIcon(card, "Icon", UI::FromTop(34, 156));
    item._nameText = UI::AddText(card, "Name", UI::FromTop(196, 60, 8), {}, {.size = 32});
    item._probabilityText = UI::AddText(card, "Chance", UI::FromBottom(22, 72, 10), {}, {.size = 58});
    return item;
}

// One button serves both to fuse and to speed up, so the panel gets the face, a colour for each
// use and the widgets of both. The ad icon covers 24 to 108 from the left and the speed-up text
// starts at 116, clear of it.
void AddMainButton(Object& body, FusePanel& panel)
{
    const auto button = UI::AddButton(body, "FuseButton", UI::Pinned(Anchor::BottomRight, {}, {370, 120}),
                                      {.label = "Fuse", .fontSize = 54});
    panel._fuseButton = button.button;
    panel._fuseButtonImage = button.face;
    panel._fuseText = button.text;
    panel._fuseColor = Palette::Green;
    panel._speedUpColor = Palette::Orange;
    panel._adIcon =
        UI::AddIcon(button.Owner(), "AdIcon", UI::At(Anchor::Left, {66, 4}, Vec2(84)), Sprite("video")).Owner();
    panel._speedUpText = UI::AddLabel(button.Owner(), "SpeedUp", UI::Inset({.left = 116, .right = 22, .bottom = 8}),
                                      "-15 min", {.size = 50});
}

void AddTimer(Object& body, FusePanel& panel)
{
    // Of the strip's 750 the hint takes 8 to 360 and the timer's text the last 270, from 480. The
    // icons between them are centred at 480 - 52 = 428, and the spinner, 112 wide, starts at 372,
    // just past the hint.
    Object& strip = UI::AddRect(body, "Status", UI::Pinned(Anchor::BottomLeft, {}, {750, 120}));
    UI::AddLabel(strip, "Hint", UI::Inset({.left = 8, .right = 390}), "Carry Mubbles onto the green pad",
                 {.size = 32, .color = Palette::QuietText, .alignment = Anchor::Left, .wrap = true});

    Text& timer = UI::AddText(strip, "FuseTimer", UI::Pinned(Anchor::Right, {}, {270, 80}), {},
                              {.size = 56, .color = Palette::Yellow, .alignment = Anchor::Left});
    UI::AddIcon(timer.Owner(), "Icon", UI::At(Anchor::Left, {-52, 0}, Vec2(80)), Sprite("clock"));
    panel._timerText = timer;

    // Clock and spinner have the same middle, and both are children of the timer's text, so hiding
    // that object hides them too.
    Object& spinner =
        UI::AddIcon(timer.Owner(), "Fusing", UI::At(Anchor::Left, {-52, 0}, Vec2(112)), Sprite("spinner")).Owner();
    spinner.Add<GlowRotator>();
    panel._fusingIndicator = spinner;
}

} // namespace

void BuildFuseWindow(const Stage& stage)
{
    Object& holder = UI::AddRect(stage.menus, "FusePanel", UI::Fill());
    const auto window =
        UI::AddWindow(holder, "FuseWindow", UI::At(Anchor::Center, {0, Hud::WindowsLift}, {1400, 680}),
                      {.title = "Fuse Machine", .icon = "mubble", .accent = Palette::Purple, .closeName = "FuseClose"});
    // The names and rarities on its cards shrink to the least readable size in the longest languages.
    Hud::BesideTheCounters(window.root, &window.close->Owner(), {.playGoesOn = true, .leastScale = 1});

    // The panel is on the holder and not on the window, so hiding _panelRoot leaves the panel's
    // own object active.
    FusePanel& panel = holder.Add<FusePanel>();
    panel._panelRoot = window.root;
    panel._closeButton = window.close;
    // The list's order is the cells' order from left to right, so an index here is also a place in
    // the row.
    for (int i = 0; i < FuseMachine::SlotCount; ++i)
        panel._inputSlots.emplace_back(AddInputCell(window.body, i));
    // Between the cards that go in and those that may come out.
    constexpr float InputsEnd = FuseMachine::SlotCount * (InputSize.x + CardSpacing) - CardSpacing;
    constexpr float OutcomesWidth = 2 * OutcomeSize.x + CardSpacing;
    // Inputs are measured from the left edge and outcomes from the right, so the middle of the gap
    // is half the difference of their widths from the centre, whatever the body's width. With four
    // slots that is (888 - 368) / 2 = 260 to the right.
    UI::AddIcon(window.body, "Arrow",
                UI::At(Anchor::Top, {(InputsEnd - OutcomesWidth) / 2, -InputSize.y / 2}, Vec2(56)),
                Sprite("arrow_right"));
    panel._resultItems = {AddOutcome(window.body, "SameTier", -(OutcomeSize.x + CardSpacing)),
                          AddOutcome(window.body, "NextTier", 0)};
    AddTimer(window.body, panel);
    AddMainButton(window.body, panel);
}
