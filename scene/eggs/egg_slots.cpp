/*
 * Creates the egg inventory and the interface to it: a bar of quick slots on the HUD and a
 * backpack window among the menus. One EggInventoryUI on the bar ties them together, holding the
 * two slot templates, the parents for their copies, and the window with its buttons. The inventory
 * comes first, because its number of quick slots decides how many sockets are drawn.
 */
#include "scene/eggs/egg_slots.hpp"

#include "engine/core/assets.hpp"
#include "heist/eggs/egg_backpack_slot_ui.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_inventory_slot_ui.hpp"
#include "heist/eggs/egg_inventory_ui.hpp"
#include "scene/eggs/tutorial_finger.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/ui/windows.hpp"

namespace {

constexpr Vec2 SlotSize{116, 116};
constexpr float SlotSpacing = 10;

EggInventorySlotUI& CreateQuickSlotTemplate(Object& templates)
{
    const auto slot = UI::AddSlot(templates, "QuickSlot", UI::Sized(SlotSize));
    EggInventorySlotUI& view = slot.Owner().Add<EggInventorySlotUI>();
    view.button = slot.button;
    view.iconImage = slot.icon;
    view.selectedHighlight = slot.highlight;
    view.hotkeyText = UI::AddKeyHint(slot.Owner(), "1");
    // From the upper right, so that the hand leaves the cells above the bar in view.
    Object& finger = AddTutorialFinger(slot.Owner(), UI::Pointing::Down);
    finger.Get<RectTransform>()->SetAnchoredPosition({66, 6});
    finger.SetLocalRotation(Euler(0, 0, -40));
    view.tutorialFinger = finger;
    return view;
}

EggBackpackSlotUI& CreateBackpackSlotTemplate(Object& templates)
{
    const auto slot = UI::AddSlot(templates, "BackpackSlot", UI::Sized(SlotSize));
    // Otherwise a cell would turn grey whenever its button is disabled.
    slot.button.greyWhenDisabled = false;
    EggBackpackSlotUI& view = slot.Owner().Add<EggBackpackSlotUI>();
    view.button = slot.button;
    view.iconImage = slot.icon;
    // Empty cells stay in the grid, as `showOnlyFilledBackpackSlots` is false below, so it is the
    // icon that has to vanish: a clear tint leaves just the frame.
    view.emptyTint = Colors::Clear;
    return view;
}

/// Empty quick slots have no view, so faint sockets show where they are. Returns the row for the views.
Object& AddQuickRow(Object& bar, int slotCount)
{
    // Added before the row of views, so that it is drawn beneath them. Both rows have the same
    // slot size, spacing and left anchor, which keeps views and sockets in line: slots repeat
    // every 116 + 10 = 126, so the third starts 252 from the first. Change one row and the other
    // must follow.
    Object& sockets = UI::AddRow(bar, "Sockets", UI::Fill(), SlotSpacing, Anchor::Left);
    for (int i = 0; i < slotCount; ++i)
        UI::AddPlate(sockets, "Socket", UI::Sized(SlotSize), Palette::Ink.WithAlpha(0.28f));
    return UI::AddRow(bar, "QuickSlots", UI::Fill(), SlotSpacing, Anchor::Left);
}

} // namespace

void BuildEggSlots(const Stage& stage)
{
    EggInventory& inventory = Object::Create("EggInventory").Add<EggInventory>();
    inventory.catalog = &Assets::Require<EggCatalog>(EggCatalog::AssetName);

    Object& templates = Object::CreateTemplate("EggSlots");
    Object& bar = UI::AddRect(stage.hud, "EggBar", UI::At(Anchor::Bottom, {0, 75}, {Hud::BarsWidth, 120}));
    Hud::AlongTheBars(bar);
    // On the bar and not in the window, so that it does not depend on the backpack being open.
    EggInventoryUI& views = bar.Add<EggInventoryUI>();
    views.quickSlotTemplate = CreateQuickSlotTemplate(templates);
    views.backpackSlotTemplate = CreateBackpackSlotTemplate(templates);
    views.slotsParent = AddQuickRow(bar, inventory.quickSlotCount);

    // As wide as the Mubble backpack's button above it, which has a caption.
    const auto open = UI::AddMenuButton(bar, "EggBackpackButton", UI::Pinned(Anchor::Right, {}, Hud::CaptionedButton),
                                        {.color = Palette::Orange, .icon = "backpack"});
    UI::AddKeyHint(open.Owner(), "I");
    // Lines the window up with the left edge of a centred strip as wide as `Hud::Backpacks`. If
    // the strip were 1000 wide and the window 400, its middle would be at -500 + 200 = -300, and
    // it would span -500 to -100.
    const auto window = UI::AddWindow(
        stage.menus, "EggBackpack",
        UI::At(Anchor::Center, {-Hud::Backpacks / 2 + Hud::Backpack.x / 2, Hud::WindowsLift}, Hud::Backpack),
        {.title = "Eggs & Pets", .icon = "egg", .accent = Palette::Orange, .closeName = "EggBackpackClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner(), {.group = Hud::Backpacks, .playGoesOn = true});
    window.menu.group = UI::BackpacksGroup;
    window.menu.closesOnEscape = false;
    views.backpackOpenButton = open.button;
    views.backpackCloseButton = window.close;
    views.backpackRoot = window.root;
    // Five cells across take 5 * 108 + 4 * 8 = 572, a sum to redo when the window's width changes.
    views.backpackContent = UI::AddGrid(window.body, "Cells", UI::Fill(), Vec2(108), 8);
    // The cells leave this corner of the grid free.
    UI::AddIcon(window.body, "Emblem", UI::Pinned(Anchor::BottomRight, {-8, 10}, Vec2(96)), Sprite("backpack"));
    views.showOnlyFilledBackpackSlots = false;
}
