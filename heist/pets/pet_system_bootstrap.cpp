/*
 * Brings up the pet system piece by piece, with the collection and the pop-up pool first because
 * the pen starts after them.
 */
#include "heist/pets/pet_system_bootstrap.hpp"

#include "engine/core/scene.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "heist/pets/pet_index_panel.hpp"
#include "heist/pets/pet_inventory_panel.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_sell_zone.hpp"

void PetSystemBootstrap::Install()
{
    PetCollection::EnsureInstance();
    PetIncomePopupPool::EnsureInstance(nullptr, PetIncomePopupPool::DefaultEffectDistance);
    // An inactive egg pen counts too, and GetOrAdd keeps a pet pen that is already there.
    if (const EggPen* eggPen = Scene::Find<EggPen>(Inactive::Include))
        eggPen->Owner().GetOrAdd<PetPen>();
    // Without a player there is no object to hold the carry controller, so it is left out.
    if (Object* player = PlayerLookup::Find())
        player->GetOrAdd<PetCarryController>();
    PetInventoryPanel::EnsureRuntimePanel();
    PetIndexPanel::EnsureRuntimePanel();
    EggHatchPanel::EnsureRuntimePanel();
    PetSellZone::EnsureRuntimeZone();
}
