/*
 * Gives every deriving test a small scene in which eggs and pets can be carried, planted, guarded
 * and stolen, and short static helpers for the usual steps. The constructor only stores a callback
 * to BuildScene, so what a derived fixture overrides or sets beforehand shapes the scene. The
 * helpers look up their components again at each call, so they need a built scene but keep no
 * pointers between calls.
 */
#pragma once

#include "engine/core/assets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_definition.hpp"
#include "player/speed/speed_manager.hpp"
#include "tests/support/services_test.hpp"

/// The heist in small, on the shipped catalogs: a player who stays where a test puts them, an inventory, and a pen of
/// 10 by 10 m around (0, 0, -10) with the camera looking down on it. The safe line is at z = 0.
class EggTest : public ServicesTest {
protected:
    static constexpr Vec3 PenCenter{0, 0, -10};

    EggTest()
    {
        // The lambda makes the virtual call later, so a derived fixture's override runs. A direct
        // call from this constructor would reach only this class's version.
        application.buildScene = [this] { BuildScene(); };
    }

    /// Fixtures add to the scene, which is asleep meanwhile.
    virtual void BuildScene()
    {
        Object::Create("Inventory").Add<EggInventory>().catalog = hasCatalog ? &Catalog() : nullptr;
        Object::Create("Pets").Add<PetCollection>();
        Object::Create("Speed").Add<SpeedManager>();
        Object& player = AddTaggedPlayer({0, 0, -2});
        player.Add<EggCarryController>().safeBoundary = Object::Create("SafeLine");
        player.Add<PetCarryController>();

        BoxCollider& ground = Object::Create("Ground").Add<BoxCollider>();
        // A box 1 m high centred at y = -0.5 has its top face at y = 0.
        ground.center = {0, -0.5f, 0};
        ground.size = {100, 1, 100};
        Object& camera = Object::Create("Camera").Add<Camera>().Owner();
        camera.SetPosition(PenCenter + WorldUp * 20.0f);
        camera.SetRotation(Euler(90, 0, 0));

        Object& pen = Object::Create("Pen");
        pen.SetPosition(PenCenter);
        // The quarter turn leaves the square footprint as it is but makes the pen's local x and z
        // differ from the world's, so mixing up the two spaces gives a different result.
        pen.SetRotation(Euler(0, 90, 0));
        BoxCollider& area = pen.Add<BoxCollider>();
        area.isTrigger = true;
        area.size = {10, 1, 10};
        pen.Add<EggPen>();
    }

    static const EggCatalog& Catalog() { return Assets::Require<EggCatalog>(EggCatalog::AssetName); }
    static const EggDefinition* Kind(int index = 0) { return &Catalog().eggs.at(index); }
    static EggInventory& Inventory() { return *EggInventory::Instance(); }
    static EggCarryController& Hands() { return *EggCarryController::Instance(); }
    static PetCollection& Pets() { return *PetCollection::Instance(); }
    static Object& Player() { return Hands().Owner(); }
    static EggPen& Pen() { return *Scene::Find<EggPen>(); }

    static int AddEgg(int kind = 0, float size = 0.4f) { return Inventory().TryAdd(Kind(kind), PetArea::Lake, size); }
    // Needs a free slot: Add returns null when the inventory is full, and the result is
    // dereferenced here.
    static std::string AddPet(bool select) { return Pets().Add(Kind()->petDrops[0].pet, PetArea::Forest, select)->Uid; }

    static void FillInventory(int slotsLeftFree = 0)
    {
        // Adds nothing if no more than slotsLeftFree are free already. The loop ends only because
        // each egg takes a slot.
        while (Inventory().FreeSlotCount() > slotsLeftFree)
            AddEgg();
    }

    /// An egg in the pen that is ready in this many seconds.
    static PlacedEgg& Plant(std::int64_t seconds, const EggDefinition* kind = Kind())
    {
        // The ready time counts from the current game second, so zero or a negative number of
        // seconds gives an egg that is ready at once.
        PlacedEgg& egg = PlacedEgg::Create(&Pen(), Pen().Owner(), PenCenter, kind, PetArea::Lake, {},
                                           EggGameTime::CurrentUnixSeconds() + seconds, 1.2f);
        Pen().RegisterPlacedEgg(egg);
        Pen().SavePlacedEggs();
        return egg;
    }

    /// A guard at (0, 0, z) with five slots.
    static EggGuard& AddCamp(PetArea area, float z)
    {
        Object& camp = Object::Create("Camp");
        camp.SetPosition({0, 0, z});
        return camp.CreateChild("Guard").Add<EggGuard>([&](EggGuard& guard) {
            guard.petArea = area;
            guard.eggPickupTemplate = Object::CreateTemplate("Pickup").Add<EggPickup>();
            // The slots stand 3 m apart, at x = 0, 3, 6, 9 and 12.
            for (int i = 0; i < 5; ++i)
                guard.eggSlots[i] = camp.CreateChild("Slot", {3.0f * static_cast<float>(i), 0, -3});
        });
    }

    static EggPickup* EggOn(const EggGuard& guard, int slot = 0)
    {
        return guard.EggSlots()[slot]->GetInChildren<EggPickup>();
    }

    static void Steal(EggPickup& egg)
    {
        // Moves the player onto the egg and completes the interaction directly, so no hold has to
        // be simulated.
        Player().SetPosition(egg.Owner().Position());
        egg.OnInteractionCompleted();
    }

    // Read while BuildScene runs, so a later change does not reach an inventory that already
    // exists.
    bool hasCatalog = true;
};
