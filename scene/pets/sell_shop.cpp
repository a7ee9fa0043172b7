/*
 * Sets up one place with the stall and its sign at the back and, in front of them, a marked spot
 * that carries the `PetSellZone`.
 */
#include "scene/pets/sell_shop.hpp"

#include "engine/render/model.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "scene/building.hpp"
#include "scene/stage.hpp"
#include "services/ui/signs.hpp"

void BuildSellShop(const Stage& stage)
{
    Object& shop = stage.CreatePlace("SellShop");

    AddBuilding(shop.CreateChild("Stall", {0, 0, -2.1f}), "sell_stall", {0, 2, 0}, {5.4f, 4, 2.6f});
    UI::AddSign(shop, "Sign", {0, 5.3f, -1.6f}, {.label = "Sell", .icon = "sell", .color = Palette::Red, .width = 4});

    // The name comes from `PetSellZone` itself, so both sides share one constant.
    Object& spot = shop.CreateChild(std::string(PetSellZone::ShopSpotName), {0, 0, 1.3f});
    Model::Get("sell_pad").Instantiate(&spot, "Pad");
    PetSellZone& zone = spot.Add<PetSellZone>();
    zone.detectionRadius = 2.3f;
    // Side by side, over the pet that the player holds up.
    zone.promptOffset = {0, 2.85f, 0};
}
