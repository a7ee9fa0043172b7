/*
 * Builds the button, the hidden window and the row template of the pets in the pen, and hands them
 * to one `PetInventoryPanel`. The window is split in two: the scrolling list on the left, and on
 * the right a strip with two figures, the "Equip Best" button and the offer of more room. The
 * panel receives references to the parts it works with, while the offer runs on a component of its
 * own.
 */
#include "scene/pets/placed_pets_window.hpp"

#include "engine/core/assets.hpp"
#include "heist/pets/pet_inventory_panel.hpp"
#include "heist/pets/pet_inventory_row.hpp"
#include "heist/pets/pet_pen_capacity_upgrade_button.hpp"
#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/effects/small_effects.hpp"
#include "services/ui/windows.hpp"

namespace {

// The strip, the list and the watermark all derive from this width. The list stops 380 + 20 = 400
// short of the right edge, which leaves a gap of 20, and the watermark moves left by half of that,
// 200, to stand in the middle of the list's area.
constexpr float SideWidth = 380;

PetInventoryRow& BuildRowTemplate()
{
    Object& card = Object::CreateTemplate(std::string(PetInventoryRow::TemplateName));
    card.Add<RectTransform>().SetSize({820, 124});
    UI::AddPanel(card, "Plate", UI::Fill(), Palette::Card);
    Object& slot =
        UI::AddPlate(card, "Slot", UI::Pinned(Anchor::Left, {12, 0}, Vec2(104)), Palette::Slot, "slot").Owner();

    PetInventoryRow& row = card.Add<PetInventoryRow>();
    Image& picture = UI::AddIcon(slot, "PetImage", UI::Fill(4));
    // The insets follow from the neighbours: the slot ends at 12 + 104 = 116 and the button takes
    // 12 + 216 = 228 on the right. At the row's width of 820 the text gets 820 - 132 - 240 = 448.
    Text& text = UI::AddText(card, "PetText", UI::Inset({.left = 132, .right = 240, .top = -4, .bottom = -4}), {},
                             {.size = 36, .alignment = Anchor::Left, .wrap = true});
    row.Setup(picture, text);
    UI::AddButton(card, "Action", UI::Pinned(Anchor::Right, {-12, 0}, {216, 98}),
                  {.color = Palette::Orange, .label = "Unequip", .fontSize = 34});
    return row;
}

/// A plate high enough for two lines of the figure.
Text& AddFigure(Object& side, std::string name, float top, float height, std::string icon, Color color)
{
    // The plate's name has to be made here, before the last statement moves `name` away.
    Object& plate = UI::AddPlate(side, name + "Plate", UI::FromTop(top, height), Palette::Well).Owner();
    UI::AddIcon(plate, "Icon", UI::At(Anchor::Left, {48, 0}, Vec2(68)), Sprite(std::move(icon)));
    // Two lines' room reaches a little past the plate, which their letters do not.
    return UI::AddText(plate, std::move(name), UI::Inset({.left = 94, .right = 14, .top = -4, .bottom = -4}), {},
                       {.size = 34, .color = color, .alignment = Anchor::Left, .wrap = true});
}

void AddCapacityOffer(Object& side)
{
    // The title ends at 14 + 48 = 62 from the top, and the button begins at 230 - 14 - 100 = 116,
    // so the gain and its paw have 54 between them.
    Object& offer = UI::AddPanel(side, "ExpandSpace", UI::FromBottom(0, 230), Palette::Card).Owner();
    UI::AddLabel(offer, "Title", UI::FromTop(14, 48, 18), "Expand Space", {.size = 38});
    UI::AddText(offer, "Gain", UI::At(Anchor::Top, {-32, -86}, {70, 48}), "+1", {.color = Palette::Yellow});
    UI::AddIcon(offer, "Paw", UI::At(Anchor::Top, {26, -86}, Vec2(48)), Sprite("paw"));
    const auto buy = UI::AddButton(offer, "BuyPenPlace", UI::FromBottom(14, 100, 16), {.icon = "cash", .text = "$0"});
    // The "$0" on the button is a placeholder: the component gets that text together with the
    // whole price list.
    auto& upgrade = buy.Owner().Add<PetPenCapacityUpgradeButton>();
    upgrade.priceText = buy.text;
    upgrade.prices = Assets::Open("PetPenPlaces").Get<std::vector<double>>("prices");
}

} // namespace

void BuildPlacedPetsWindow(const Stage& stage)
{
    const auto open = UI::AddMenuButton(stage.hud, "PetsButton", Hud::InRightColumn(-370),
                                        {.color = Palette::Orange, .icon = "paw", .label = "Pets"});
    open.Owner().Add<ButtonScaleAnimation>();

    const auto window =
        UI::AddWindow(stage.menus, "PetPanel", UI::At(Anchor::Center, {0, 110}, {1300, 740}),
                      {.title = "Pets", .icon = "paw", .accent = Palette::Orange, .closeName = "PetsClose"});
    Hud::BesideTheCounters(window.root, &window.close->Owner(), {.keepsCash = true});
    window.root.SetActive(false);
    Object& side = UI::AddRect(window.body, "Side", UI::Span(Anchor::BottomRight, Anchor::TopRight, {-SideWidth, 0}));

    // The panel sits on the button's object and not on the window, which has just been switched
    // off.
    PetInventoryPanel& view = open.Owner().Add<PetInventoryPanel>();
    view.panel = window.root;
    view.openButton = open.button;
    view.closeButton = window.close;
    // Seen while the list is empty.
    UI::AddIcon(window.body, "Watermark", UI::At(Anchor::Center, {-(SideWidth + 20) / 2, 0}, Vec2(260)), Sprite("paw"))
        .color = Colors::White.WithAlpha(0.25f);
    view.content = UI::AddScrollList(window.body, UI::Inset({.right = SideWidth + 20})).content;
    view.rowTemplate = BuildRowTemplate();
    // Going down the strip, the parts end at 88, 204 and 334, with a gap of 12 after each figure;
    // the offer is measured from the bottom instead.
    view.activePetsText = AddFigure(side, "Slots", 0, 88, "paw", Colors::White);
    view.incomeText = AddFigure(side, "Income", 100, 104, "cash", Palette::CashText);
    const auto equipBest = UI::AddButton(side, "EquipBest", UI::FromTop(216, 118),
                                         {.color = Palette::Blue, .icon = "star", .label = "Equip Best"});
    equipBest.text->wrap = true;
    view.equipBestButton = equipBest.button;
    AddCapacityOffer(side);
}
