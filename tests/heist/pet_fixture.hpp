/*
 * Prepares the scene shared by the pet tests and offers short ways to create pets, find objects
 * and tap the ground. The work is split around the building of a scene: the pet catalog is
 * provided before it, BuildScene adds the egg side, the shop and the templates, and the installer
 * adds the pet pieces afterwards. Pets() and Pen() therefore work only once the installer has run.
 * Each accessor asks for the current instance, so it stays usable after a restart, unlike a
 * reference kept from before.
 */
#pragma once

#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_income_popup.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_system_bootstrap.hpp"
#include "heist/pets/pet_world_label.hpp"
#include "services/ui/signs.hpp"
#include "tests/support/player_test.hpp"

/// A scene with an egg inventory, an egg pen of 10 by 10 m just ahead of the player, a menu canvas, a shop's spot and
/// the two templates of the pen. Every pet piece in it is the installer's.
class PetFixture : public PlayerTest {
protected:
    static constexpr Vec3 PenCenter{0, 0, 6};
    static constexpr Vec3 ShopSpot{40, 0, 0};

    PetFixture()
    {
        // At the smallest size these earn $1, $5 and $20 a second.
        application.beforeScene.emplace_back([] {
            Assets::Provide(
                PetCatalog::AssetName,
                PetCatalog{{{.id = "dog", .displayNameEn = "Dog", .displayNameRu = "", .incomePerSecond = 0.5},
                            {.id = "fox", .displayNameEn = "Fox", .displayNameRu = "", .incomePerSecond = 2.5},
                            {.id = "yak", .displayNameEn = "Yak", .displayNameRu = "", .incomePerSecond = 10}}});
        });
        // Runs after BuildScene because the installer works with what that has made, such as the
        // pen and the shop's spot.
        application.afterScene.emplace_back(PetSystemBootstrap::Install);
    }

    void BuildScene() override
    {
        // The catalog is a member of the fixture, so it outlives every scene, and a test's changes
        // to it are still there after a restart.
        Object::Create("EggInventory").Add<EggInventory>().catalog = &eggs;
        UI::AddScreen("MenuCanvas");

        Object& pen = Object::Create("Pen");
        pen.SetPosition(PenCenter);
        BoxCollider& box = pen.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {10, 1, 10};
        pen.Add<EggPen>().catalog = &eggs;

        Object& shop = Object::Create("Shop");
        UI::AddSign(shop, "Sign", {}, {.label = "SELL"});
        // The spot is 35 m beyond the pen's nearest edge at x = 5, so a player at one is well away
        // from the other.
        shop.CreateChild("BasicZoneYellow", ShopSpot);

        Object& label = Object::CreateTemplate("PetWorldLabel");
        label.Add<PetWorldLabel>().nameText = AddWorldText(label);
        Object& popup = Object::CreateTemplate("PetIncomePopup");
        popup.Add<PetIncomePopup>().incomeText = AddWorldText(popup);
    }

    static PetCollection& Pets() { return *PetCollection::Instance(); }
    static EggInventory& Inventory() { return *EggInventory::Instance(); }
    static PetPen& Pen() { return *PetPen::Instance(); }
    static const PetDefinition* Kind(std::string_view id) { return PetDefinitionResolver::Resolve(id, nullptr); }

    /// Both return the uid of a new pet of the smallest size: one in the hands, or one in the pen.
    static std::string Hatch(std::string_view kind) { return Pets().Add(Kind(kind), PetArea::Forest, true)->Uid; }
    // The pet passes through the hands first, so this needs a free slot even though the pet ends
    // up in the pen. The empty position is the pen's centre, since positions are relative to the
    // pen.
    static std::string Place(std::string_view kind)
    {
        std::string uid = Hatch(kind);
        Pets().Equip(uid, {});
        return uid;
    }

    void FillInventory()
    {
        // Stops at the last slot that counts as free; a reserved one stays empty.
        while (Inventory().HasFreeSlot())
            Inventory().TryAdd(&eggs.eggs[0], PetArea::Forest, 1);
    }

    static Object& Named(std::string_view name)
    {
        Object* found = Scene::FindByName(name);
        // Throwing with the name tells which object is missing, where a null would only crash the
        // caller.
        if (!found)
            throw std::logic_error("No active object is named " + std::string(name));
        return *found;
    }
    static const std::string& TextOf(std::string_view name) { return Named(name).Get<Text>()->text; }
    static Vec2 ScreenPointOf(std::string_view name) { return *Named(name).Get<RectTransform>()->CenterOnScreen(); }
    void TapGround(Vec3 point) { Tap(Camera::Main()->WorldToScreenPoint(point)); }

    // The one kind has no drops and no model; a test that opens eggs has to fill them in.
    EggCatalog eggs{{{.id = "egg"}}};

private:
    static Text& AddWorldText(Object& root)
    {
        // The names "Sheet" and "Text" form the path by which tests find these texts, as in
        // "PetWorldLabel/Sheet/Text".
        return UI::AddText(UI::AddBillboard(root, "Sheet", {}, {200, 50}), "Text", UI::Fill());
    }
};
