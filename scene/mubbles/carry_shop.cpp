/*
 * Puts the trigger of the carry upgrade on the pet sell zone's object and builds the window that
 * shows the step from the current carry to the next and its price. The carrier is handed three of
 * the window's texts, while the panel and the cash button get the widgets they work with.
 */
#include "scene/mubbles/carry_shop.hpp"

#include "engine/core/scene.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "mubbles/inventory/carry_upgrades.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "scene/stage.hpp"
#include "services/ui/windows.hpp"

void BuildCarryShop(const Stage& stage, PlayerMubbleCarrier& carrier)
{
    // The zone has to be in the scene already: without one the window is still built, but no
    // trigger is added.
    if (const PetSellZone* sellZone = Scene::Find<PetSellZone>())
        sellZone->Owner().Add<CarryUpgradeTrigger>().detectionRadius = sellZone->detectionRadius;

    const auto window =
        UI::AddWindow(stage.menus, "CarryWindow", UI::At(Anchor::Center, {0, 110}, {760, 470}),
                      {.title = "Carry Upgrade", .icon = "hand", .accent = Palette::Orange, .closeName = "CarryClose"});
    window.root.Add<CarryUpgradePanel>()._closeButton = window.close;

    Object& step = UI::AddPlate(window.body, "Step", UI::FromTop(8, 150), Palette::Well).Owner();
    UI::AddIcon(step, "Arrow", UI::Sized(Vec2(80)), Sprite("arrow_right"));
    carrier._currentCarryText =
        UI::AddText(step, "Current", UI::At(Anchor::Center, {-150, 0}, {180, 110}), {}, {.size = 84});
    carrier._nextCarryText = UI::AddText(step, "Next", UI::At(Anchor::Center, {150, 0}, {180, 110}), {},
                                         {.size = 84, .color = Palette::Yellow});

    const auto buy = UI::AddButton(window.body, "BuyCarry", UI::Pinned(Anchor::Bottom, {}, {380, 116}),
                                   {.icon = "cash", .text = "$0", .fontSize = 52});
    CarryCashButton& button = buy.Owner().Add<CarryCashButton>();
    button._buyButton = buy.button;
    button._priceText = buy.text;
    // The button and the carrier hold the same text, so what either writes replaces what the other
    // wrote.
    carrier._priceText = buy.text;
}
