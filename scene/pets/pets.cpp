/*
 * Builds everything about pets in one pass: a collection object of its own, two templates for text
 * over the world, two components put on objects that already exist, then the windows and the shop.
 * The egg pen is found through the scene and the player through its lookup, so neither is handed
 * in. `stage` goes only to the last three builders, which place things on the HUD, the menus and
 * the ground.
 */
#include "scene/pets/pets.hpp"

#include "engine/core/scene.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_income_popup.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_world_label.hpp"
#include "scene/character_rig.hpp"
#include "scene/pets/pet_index_window.hpp"
#include "scene/pets/placed_pets_window.hpp"
#include "scene/pets/sell_shop.hpp"
#include "services/shared/player_lookup.hpp"
#include "services/ui/signs.hpp"

namespace {

void BuildWorldLabelTemplate()
{
    Object& root = Object::CreateTemplate(std::string(PetWorldLabel::TemplateName));
    Object& sheet = UI::AddTag(root, "Sheet", {}, {260, 68});
    // The boxes take 34 from the top and 36 from the bottom of a sheet 68 high, so they overlap by
    // 2.
    Text& name = UI::AddText(sheet, "Name", UI::FromTop(0, 34), {}, {.size = 27});
    Text& income = UI::AddText(sheet, "Income", UI::FromBottom(0, 36), {}, {.size = 29, .color = Palette::Yellow});
    root.Add<PetWorldLabel>().Setup(name, income);
}

void BuildIncomePopupTemplate()
{
    Object& root = Object::CreateTemplate(std::string(PetIncomePopup::TemplateName));
    Object& sheet = UI::AddTag(root, "Sheet", {}, {260, 56});
    sheet.Get<Canvas>()->standing = Standing::Remark;
    root.Add<PetIncomePopup>().Setup(
        UI::AddText(sheet, "Income", UI::Fill(), {}, {.size = 34, .color = Palette::CashText}));
}

void BuildPetPen()
{
    // Without an egg pen no pet pen is added, and the other pet parts are still built.
    if (const EggPen* eggPen = Scene::Find<EggPen>())
        eggPen->Owner().Add<PetPen>().placementMask = eggPen->placementMask;
}

void BuildPetCarrier()
{
    // The result is dereferenced at once, so the lookup must already find the player.
    Object& player = *PlayerLookup::Find();
    PetCarryController& carrier = player.Add<PetCarryController>();
    carrier.carryPoint = AddArmCarryPoint(player, "PetCarryPoint");
    carrier.carryBoolName = ArmCarryPose;
}

} // namespace

void BuildPets(const Stage& stage)
{
    Object::Create("PetCollection").Add<PetCollection>();
    BuildWorldLabelTemplate();
    BuildIncomePopupTemplate();
    BuildPetPen();
    BuildPetCarrier();
    BuildPlacedPetsWindow(stage);
    BuildPetIndexTemplate(stage);
    BuildSellShop(stage);
}
