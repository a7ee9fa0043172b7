/*
 * Builds the trail shop in three parts: the building with its trigger spot, the TrailManager with
 * the list of trails, and the window. The manager needs the player's trail visuals, so the player
 * must be in the scene before this runs. The window holds no finished rows, only a hidden template
 * that the panel is given together with the list to fill. The template's fields are wired here, so
 * a new widget in the row must be put into its slot here as well.
 */
#include "scene/trail_shop.hpp"

#include "engine/render/model.hpp"
#include "player/trails/player_trail_visuals.hpp"
#include "player/trails/trail_manager.hpp"
#include "player/trails/trail_shop_panel.hpp"
#include "player/trails/trail_shop_trigger.hpp"
#include "player/trails/trail_slot_ui.hpp"
#include "scene/building.hpp"
#include "scene/hud_layout.hpp"
#include "scene/player_content.hpp"
#include "scene/stage.hpp"
#include "services/shared/player_lookup.hpp"
#include "services/ui/signs.hpp"
#include "services/ui/windows.hpp"

namespace {

void BuildTrailManager()
{
    TrailManager& manager = Object::Create("TrailManager").Add<TrailManager>();
    // The result of Find is used at once, without a check for null.
    manager._playerTrailVisuals = PlayerLookup::Find()->Get<PlayerTrailVisuals>();
    // By reference, so that the manager gets the addresses of the content's own entries and not of
    // a passing copy. Those entries must stay where they are for as long as the manager uses them.
    for (const TrailDefinition& trail : TrailContent::Get().trails)
        manager._trails.push_back(&trail);
}

TrailSlotUI& AddTrailRow(Object& list, TextGroup& names)
{
    Image& background = UI::AddPanel(list, "TrailRow", UI::Sized({1000, 136}));
    Object& row = background.Owner();
    // Switched off before the slot is added: the template itself is not an item on sale and must
    // not show in the list.
    row.SetActive(false);
    TrailSlotUI& slot = row.Add<TrailSlotUI>();
    slot._backgroundImage = background;
    // Made before the icon and the texts, so that it lies behind them; the inset of 6 leaves a rim
    // of the background visible.
    slot._gradientImage = UI::AddPlate(row, "Gradient", UI::Fill(6), Colors::White, "panel_fade");

    UI::AddPlate(row, "IconWell", UI::At(Anchor::Left, {74, 0}, Vec2(112)), Palette::Shade);
    slot._trailImage = UI::AddIcon(row, "Icon", UI::At(Anchor::Left, {74, 0}, Vec2(104)));
    // The name is 56 tall and 24 above the middle, the rarity 42 tall and 26 below it. Their boxes
    // end at -4 and begin at -5, so the two lines do not overlap.
    slot._trailNameText = UI::AddText(row, "Name", UI::Pinned(Anchor::Left, {148, 24}, {342, 56}), {},
                                      {.size = 42, .alignment = Anchor::Left});
    // The row is a template: each copy of the name joins the group as it wakes.
    slot._trailNameText->group = names;
    slot._rarityText = UI::AddText(row, "Rarity", UI::Pinned(Anchor::Left, {148, -26}, {342, 42}), {},
                                   {.size = 30, .color = Palette::QuietText, .alignment = Anchor::Left});
    // The button takes 16 + 260 = 276 from the right edge and this plate starts at 290, which
    // leaves 14 between them.
    Object& gain =
        UI::AddPlate(row, "Gain", UI::Pinned(Anchor::Right, {-290, 0}, {260, 72}), Palette::Shade, "pill").Owner();
    slot._speedMultiplierText = UI::AddText(gain, "Multiplier", UI::Inset({.left = 10, .right = 10}), {},
                                            {.size = 36, .color = Palette::SpeedText});

    // Buy and Equip share this place, so they would cover each other if both were shown at once.
    const UI::Placement buttonPlace = UI::Pinned(Anchor::Right, {-16, 0}, {260, 104});
    const auto buy = UI::AddButton(row, "Buy", buttonPlace, {.text = "$0", .fontSize = 46});
    slot._cashButton = buy.button;
    slot._cashPriceText = buy.text;
    const auto equip = UI::AddButton(row, "Equip", buttonPlace, {.color = Palette::Orange, .text = "Equip"});
    slot._equipButton = equip.button;
    slot._equipButtonText = equip.text;
    return slot;
}

void BuildTrailWindow(const Stage& stage)
{
    const auto window = UI::AddWindow(
        stage.menus, "TrailShopWindow", UI::At(Anchor::Center, {0, 110}, {1130, 740}),
        {.title = "Shop Trails", .icon = "trail", .accent = Palette::Purple, .closeName = "TrailShopClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner(), {.keepsCash = true});
    UI::AddLabel(window.body, "Hint", UI::FromTop(-12, 58), "Trails multiply treadmill training",
                 {.size = 28, .color = Palette::QuietText});
    // The hint begins at -12 and is 58 tall, so it ends at 46, just above the list at 48.
    const auto list = UI::AddScrollList(window.body, UI::Inset({.top = 48}));

    TrailShopPanel& panel = window.root.Add<TrailShopPanel>();
    panel._panelCanvasGroup = window.root.Add<CanvasGroup>();
    panel._closeButton = window.close;
    panel._content = list.content;
    // The rows are copies of the template, and their names are put in this group as they are made.
    panel._slotTemplate = AddTrailRow(list.content, list.content.Add<TextGroup>());
}

} // namespace

void BuildTrailShop(const Stage& stage)
{
    Object& shop = stage.CreatePlace("TrailShop");
    Model::Get("trail_shop_floor").Instantiate(&shop, "Floor");
    AddBuilding(shop, "trail_shop", {0, 2.5f, -2.6f}, {5.2f, 5, 1.8f});
    UI::AddSign(shop, "Sign", {0, 4.3f, -0.9f}, {.label = "Shop Trails", .icon = "trail", .color = Palette::Purple});
    // The building's front is at z = -1.7, which puts the spot 3.3 m before it.
    shop.CreateChild("TrailShopSpot", {0, 0, 1.6f}).Add<TrailShopTrigger>();
    BuildTrailManager();
    BuildTrailWindow(stage);
}
