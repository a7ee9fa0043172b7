/*
 * A late save is built by calling the game's own managers in an order where each step feeds the
 * next. A fortune pays for the upgrades, the upgrades come before the fills that take up the free
 * places, and the cash is cut down only after the last spending. Most results of the calls are
 * ignored, so a refused purchase or placement passes silently, while a missing manager throws from
 * TheOnly. Random picks go through the engine's Random.
 */
#include "tools/driver/late_game.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/random.hpp"
#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "guidance/tutorials/tutorial_arrow_manager.hpp"
#include "heist/eggs/egg_catalog.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_catalog.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_pen_capacity_upgrade_button.hpp"
#include "heist/pets/pet_sales.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/base_upgrade_system.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/fusion/fuse_machine.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "mubbles/lucky_blocks/lucky_block_opener.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "player/skins/player_skin_controller.hpp"
#include "player/speed/speed_manager.hpp"
#include "player/trails/trail_manager.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"
#include "sdk/tovask_sdk.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/inspection.hpp"

namespace {

constexpr double Fortune = 1e18;
constexpr double CashLeft = 2.5e10;
constexpr double SpeedPoints = 3e6;
constexpr int Rebirths = 3;
constexpr int PlantedRows = 3;
constexpr int PlantedColumns = 4;
constexpr int SpareLuckyBlocks = 5;

void BuyEveryUpgrade()
{
    auto& treadmill = TheOnly<TreadmillUpgradePanel>();
    treadmill.TryUnlock();
    // This loop and the two after it run until the first refusal, whether that comes from the last
    // level or from a lack of cash.
    while (treadmill.TryPurchaseForCash()) {
    }
    while (TheOnly<BaseUpgradeSystem>().TryPurchaseNextLevel()) {
    }
    while (TheOnly<PlayerMubbleCarrier>().TryUpgradeCarry()) {
    }
    auto& penPlaces = TheOnly<PetPenCapacityUpgradeButton>();
    // One click for each listed price, since the click reports nothing that a loop could stop on.
    for (std::size_t place = 0; place < penPlaces.prices.size(); ++place)
        penPlaces.OnBuyClicked();
    for (const TrailDefinition* trail : TheOnly<TrailManager>().Trails())
        TheOnly<TrailManager>().TryPurchaseForCash(trail);

    auto& skins = TheOnly<PlayerSkinController>();
    skins.EquipSkin(skins._skins.back()._skinNumber);
    for (int rebirth = 0; rebirth < Rebirths; ++rebirth) {
        TheOnly<SpeedManager>().AddSpeedPoints(SpeedPoints);
        TheOnly<RebirthManager>().TryRebirth();
    }
    // Added again after the last rebirth, so the player ends with at least these points whatever a
    // rebirth does to them.
    TheOnly<SpeedManager>().AddSpeedPoints(SpeedPoints);
}

const EggDefinition& AnyEgg()
{
    const auto& eggs = Assets::Require<EggCatalog>(EggCatalog::AssetName).eggs;
    // Relies on Range leaving out its upper bound, as an index equal to the size would be past the
    // end.
    return eggs[Random::Range(0, static_cast<int>(eggs.size()))];
}

void HatchAnyEgg()
{
    const EggDefinition& egg = AnyEgg();
    TheOnly<PetCollection>().Add(egg.RollPet(), egg.area, EggSizeSystem::RollRandomSize(), false);
}

void FillPen()
{
    auto& inventory = TheOnly<EggInventory>();
    auto& petPen = TheOnly<PetPen>();
    for (int brood = 0; brood < 3; ++brood) {
        // Hatching adds to the pet collection and not to this inventory, so the loop ends only
        // because pets take up slots that the inventory counts.
        while (inventory.HasFreeSlot())
            HatchAnyEgg();
        // Has to come before the sale, so that the best pets are in the pen when the rest of the
        // inventory is sold. The sale then makes room for the next brood.
        petPen.EquipBest();
        PetSales::Sell(PetSales::SellAction::Inventory, TheOnly<PetCollection>());
    }

    auto& eggPen = TheOnly<EggPen>();
    for (int spot = 0; spot < PlantedRows * PlantedColumns; ++spot) {
        // Centres the grid on the pen: spot 0 is cell (-1.5, -1), placed at (-3.75, 0, -2.5) in
        // the pen's space, and spot 11 is its mirror image.
        const Vec2 cell =
            Vec2(spot % PlantedColumns, spot / PlantedColumns) - Vec2(PlantedColumns - 1, PlantedRows - 1) / 2.0f;
        const EggDefinition& kind = AnyEgg();
        eggPen.RegisterPlacedEgg(PlacedEgg::Create(&eggPen, *eggPen.placedEggRoot,
                                                   eggPen.Owner().ToWorld(Vec3(cell.x, 0, cell.y) * 2.5f), &kind,
                                                   kind.area, eggPen.dirtMaterial, 0, EggSizeSystem::RollRandomSize()));
    }
    // One save after the loop covers all twelve eggs.
    eggPen.SavePlacedEggs();
}

void FillEggInventory()
{
    auto& inventory = TheOnly<EggInventory>();
    // Each pass adds an egg and then a pet, so the inventory ends up with a mixture. The pet may
    // find no slot left on the last pass.
    while (inventory.HasFreeSlot()) {
        const EggDefinition& egg = AnyEgg();
        inventory.TryAdd(&egg, egg.area, EggSizeSystem::RollRandomSize());
        HatchAnyEgg();
    }
    inventory.Deselect();
}

const MubbleData* AnyMubble(MubbleRarity lowest)
{
    // The rarity is drawn first, from `lowest` up to the highest, and then a Mubble of that
    // rarity.
    const auto rarity = static_cast<MubbleRarity>(Random::Range(static_cast<int>(lowest), MubbleRarityCount));
    return Assets::Require<MubbleDatabase>(MubbleDatabase::AssetName).GetRandom(rarity);
}

void FillBase()
{
    auto& carrier = TheOnly<PlayerMubbleCarrier>();
    // The slot is fetched before the placing, which chooses a slot by itself; the upgrades count
    // on both being the same. The loop ends only when placing has used up the free slots.
    while (BaseSlot* slot = TheOnly<PlayerBase>().GetFreeSlot()) {
        carrier.PickUp(AnyMubble(MubbleRarity::Epic));
        TheOnly<PlayerBase>().TryPlaceMubble(&carrier);
        // Between 3 and 14 attempts, as the upper bound is left out.
        for (int upgrades = Random::Range(3, 15); upgrades > 0; --upgrades)
            slot->TryUpgrade();
    }
    while (TheOnly<MubbleInventory>().HasFreeSlot())
        TheOnly<MubbleInventory>().TryAdd(AnyMubble(MubbleRarity::Common), Random::Range(1, 4));
}

// Offers one random Mubble for every cell before starting, so the machine has to be free when this
// is called.
void Fuse(MubbleRarity lowest)
{
    auto& machine = TheOnly<FuseMachine>();
    for (int cell = 0; cell < FuseMachine::SlotCount; ++cell)
        machine.TryAddIngredient(AnyMubble(lowest));
    machine.StartFusion();
}

void LeavePrizes(GameDriver& game)
{
    // Two more than are to be spared, one for each of the openings below.
    TheOnly<LuckyBlockManager>().Add(SpareLuckyBlocks + 2);
    for (const float x : {-3.0f, 3.0f}) {
        game.Teleport({x, 0, -16});
        TheOnly<LuckyBlockOpener>().Open();
        // Opening needs game time to pass, so it is run through in long frames of a quarter
        // second.
        while (TheOnly<LuckyBlockOpener>().IsOpening())
            game.Step(0.25);
    }
    Fuse(MubbleRarity::Common);
    // Cutting off all the time that remains finishes this fusion at once, ahead of the next one,
    // which is left running.
    TheOnly<FuseMachine>().ReduceFusionTime(TheOnly<FuseMachine>().GetRemainingTime());
}

void EndTutorials()
{
    TheOnly<TutorialArrowManager>().SetState(TutorialState::Completed);
    // The egg tutorial cannot be told to skip ahead, but it believes the save at the next launch.
    TheOnly<EggTutorialManager>().DestroyComponent();
    TovaskSDK::Prefs().SetInt(EggTutorialManager::StageKey, static_cast<int>(EggTutorialStage::Completed), true);
}

} // namespace

void AdvanceToLateGame(GameDriver& game)
{
    game.AcceptConsent();
    TheOnly<CashManager>().SetCash(Fortune);
    BuyEveryUpgrade();
    FillPen();
    FillEggInventory();
    FillBase();
    LeavePrizes(game);
    Fuse(MubbleRarity::Legendary);
    TheOnly<CashManager>().SetCash(CashLeft);
    EndTutorials();
    // Must stay last, as whatever is changed after it would not have gone through the save.
    game.Restart();
}
