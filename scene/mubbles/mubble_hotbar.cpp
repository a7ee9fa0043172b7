/*
 * Builds the row of Mubble cells at the bottom of the HUD, the backpack window and the button for
 * it. One MubbleInventoryUI on the row serves them all: the builders create widgets and store
 * references to them in it. The cells themselves are not made here; the component gets a template
 * for each of the two kinds and the parents to put them under.
 */
#include "scene/mubbles/mubble_hotbar.hpp"

#include "mubbles/inventory/mubble_cell_views.hpp"
#include "mubbles/inventory/mubble_inventory_ui.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/ui/windows.hpp"

namespace {

// Shared by both cell templates and the height of the hotbar row.
constexpr Vec2 CellSize{104};
constexpr Color CellColor = Color::Hex(0xE3A4F5);

// Works for any view component with a button and an iconImage. The view goes on the cell's own
// object, so a copy of the template brings its view along.
template <typename View>
View& AddView(const UI::SlotParts& cell)
{
    View& view = cell.Owner().Add<View>();
    view.button = cell.button;
    view.iconImage = cell.icon;
    return view;
}

void BuildCellTemplates(MubbleInventoryUI& inventory)
{
    Object& templates = Object::CreateTemplate("MubbleCells");

    const auto quick = UI::AddSlot(templates, "MubbleSlot", UI::Sized(CellSize), CellColor);
    auto& view = AddView<MubbleInventorySlotUI>(quick);
    view.selectedHighlight = quick.highlight;
    view.hotkeyText = UI::AddKeyHint(quick.Owner(), "3");
    inventory.slotTemplate = view;

    inventory.backpackSlotTemplate =
        AddView<MubbleBackpackSlotUI>(UI::AddSlot(templates, "MubbleBackpackSlot", UI::Sized(CellSize), CellColor));
}

void BuildBackpack(const Stage& stage, MubbleInventoryUI& inventory)
{
    // The window takes the right end of a strip that is Hud::Backpacks wide and centred. With a
    // strip of 1000 and a window of 400, its middle is at 300 and it spans 100 to 500. The same
    // 600 left over is passed on below as the left offset.
    const auto window = UI::AddWindow(
        stage.menus, "MubbleBackpack",
        UI::At(Anchor::Center, {Hud::Backpacks / 2 - Hud::Backpack.x / 2, Hud::WindowsLift}, Hud::Backpack),
        {.title = "Mubbles", .icon = "mubble", .accent = Palette::Pink, .closeName = "MubbleBackpackClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner(),
                           {.group = Hud::Backpacks, .left = Hud::Backpacks - Hud::Backpack.x, .playGoesOn = true});
    // The backpack starts closed.
    window.root.SetActive(false);
    // Two lines in the longest languages.
    UI::AddLabel(window.body, "Hint", UI::FromBottom(-18, 96), "Tap a Mubble to swap it into the hotbar",
                 {.size = 28, .color = Palette::QuietText, .wrap = true});

    window.menu.group = UI::BackpacksGroup;
    window.menu.closesOnEscape = false;
    inventory.backpackRoot = window.root;
    inventory.backpackCloseButton = window.close;
    // The hint starts 18 units below the body's edge and is 96 high, so it reaches 78 units up.
    // The inset of 82 keeps the grid just above it.
    inventory.backpackContent = UI::AddScrollGrid(window.body, UI::Inset({.bottom = 82}), Vec2(128)).content;
}

} // namespace

void BuildMubbleHotbar(const Stage& stage)
{
    // Between the lucky block's cell at the left end of the bars and the backpack's button at the right.
    const auto place = UI::At(Anchor::Bottom, {-Hud::BarsWidth / 2 + Hud::LuckyBlockCell + 6, Hud::HotbarHeight},
                              {644, CellSize.y}, Anchor::Left);
    // The width of 644 is exactly six cells of 104 and five gaps of 4 (624 + 20). A change to the
    // cell size or the gap has to be carried over to it.
    Object& row = UI::AddRow(stage.hud, "MubbleHotbar", place, 4, Anchor::Left);
    Hud::AlongTheBars(row);
    MubbleInventoryUI& inventory = row.Add<MubbleInventoryUI>();
    inventory.slotsParent = row;
    const Vec2 button{Hud::CaptionedButton.x, 110};
    // The offset sets the button's right edge on the right end of the bars: with bars 800 wide and
    // a button of 120, its middle is at 340 and its edge at 400.
    const auto open =
        UI::AddMenuButton(stage.hud, "MubbleBackpackButton",
                          UI::At(Anchor::Bottom, {(Hud::BarsWidth - button.x) / 2, Hud::HotbarHeight}, button),
                          {.color = Palette::Pink, .icon = "backpack", .label = "Mubbles"});
    Hud::AlongTheBars(open.Owner());
    UI::AddKeyHint(open.Owner(), "I");
    inventory.backpackOpenButton = open.button;
    BuildCellTemplates(inventory);
    BuildBackpack(stage, inventory);
}
