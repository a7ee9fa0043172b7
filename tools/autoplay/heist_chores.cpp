/*
 * Steals eggs, plants and hatches them, and keeps the best-earning pets in the pen. Each chore
 * first checks the live game state and returns false before any input if there is nothing to do;
 * otherwise it walks and clicks as a player would. Eggs and pets are compared by income per
 * second, where an egg counts as the average of what it may hatch. Chores that handle pets also
 * refuse to start shortly before dusk.
 */
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_pen_capacity_upgrade_button.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "tools/autoplay/chores.hpp"
#include "tools/autoplay/playthrough.hpp"
#include "tools/autoplay/walking.hpp"

#include <fmt/core.h>

namespace {

/// A pet that is in the hands at nightfall is lost.
constexpr double PetHandlingSeconds = 12;

const PetCollection& Pets()
{
    return *PetCollection::Instance();
}

std::span<const Ref<PlacedEgg>> PlantedEggs()
{
    return Scene::Find<EggPen>()->PlacedEggs();
}

// The average income of the egg's pets, weighted by their drop weights. With weights 1 and 3 for
// pets that earn 100 and 20, it is (100 + 60) / 4 = 40. The weights must not add up to zero.
double ExpectedIncome(const EggDefinition& egg, float size)
{
    double income = 0;
    double weights = 0;
    for (const EggDefinition::PetDrop& drop : egg.petDrops) {
        income += drop.weight * PetRecord{.Uid = {}, .Definition = drop.pet, .SizeMultiplier = size}.IncomePerSecond();
        weights += drop.weight;
    }
    return income / weights;
}

/// What a pet must earn to stay in the pen, once the planted eggs have hatched if those are counted.
double IncomeToBeat(bool withPlantedEggs)
{
    std::vector<double> incomes;
    for (const PetRecord& pet : Pets().Pets())
        incomes.push_back(pet.IncomePerSecond());
    // The empty span gives both branches the same type, so one loop serves both cases.
    for (const PlacedEgg* egg : withPlantedEggs ? PlantedEggs() : PlantedEggs().first(0))
        incomes.push_back(ExpectedIncome(*egg->Egg(), egg->SizeMultiplier()));
    std::ranges::sort(incomes, std::greater());
    // Cuts the list to the pets that fit, or fills it up with zeros. With three places and incomes
    // of 50 and 20, the last entry is 0, so anything that earns beats a free place. The capacity
    // must be at least 1 for back() to be valid.
    incomes.resize(PetPen::Instance()->Capacity());
    return incomes.back();
}

/// The most promising egg whose guard can be outrun before nightfall, or null if none is worth the trip.
const EggPickup* ChooseEgg(const Playthrough& play)
{
    const Holdings now = Holdings::Now();
    const double worthwhile = IncomeToBeat(true) + Chores::WorthwhileGain * now.Income();
    const EggPickup* best = nullptr;
    double bestIncome = 0;
    for (const EggPickup* egg : EggPickup::Spawned()) {
        const double income = ExpectedIncome(*egg->Egg(), egg->SizeMultiplier());
        // An area that was never robbed is wanted whatever its egg earns, even by a player that
        // keeps only one pet.
        const bool isWanted = !play.firstThefts.contains(egg->Area()) || (play.style.keepsPets && income > worthwhile);
        // The trip grows with the distance up the lane: at z = 50 and 10 metres a second it is
        // (110 + 25) / 10 + 4 = 17.5 seconds.
        const float tripSeconds = (2.2f * egg->Owner().Position().z + 25) / now.metresPerSecond + 4;
        if (isWanted && income > bestIncome && egg->Owner().IsActive() && egg->IsFreeForBot() &&
            egg->Guard()->MoveSpeedPoints() < now.speedPoints && HasDaylightFor(tripSeconds)) {
            best = egg;
            bestIncome = income;
        }
    }
    return best;
}

/// The middle of the pen, or the first spot near it with no egg too close.
Vec3 FreeGround()
{
    const EggPen& pen = *Scene::Find<EggPen>();
    // Sixteen spots are tried, the middle first. The small extra on the spacing keeps a spot from
    // lying exactly at the limit.
    for (const float z : {1.0f, 3.0f, -1.0f, -3.0f}) {
        for (const float x : {0.0f, 2.0f, 4.0f, -2.0f}) {
            const Vec3 spot = Flat(pen.PlacementCenter()) + Vec3(x, 0, z);
            const auto isNear = [&](const PlacedEgg* egg) {
                return FlatDistance(egg->Owner().Position(), spot) < pen.minimumEggSpacing + 0.1f;
            };
            if (std::ranges::none_of(PlantedEggs(), isNear))
                return spot;
        }
    }
    throw PlayError("the pen is full of eggs");
}

// Opens the window, presses one button in it and closes it again, so that the next chore finds it
// shut.
void ClickInPetsWindow(GameDriver& game, std::string_view button)
{
    game.Click("PetsButton");
    game.Wait(0.5);
    game.Click(button);
    game.Click("PetsClose");
    game.Wait(0.4);
}

} // namespace

bool Chores::HatchEgg(Playthrough& play)
{
    const auto isReady = [](const PlacedEgg* egg) { return egg->IsReady() && !egg->IsOpening(); };
    if (std::ranges::none_of(PlantedEggs(), isReady) || !EggInventory::Instance()->HasFreeSlot() ||
        IsDuskWithin(PetHandlingSeconds))
        return false;

    GameDriver& game = play.game;
    // Counted before the click, because the new pet is recognised by the collection having grown.
    const std::size_t owned = Pets().Pets().size();
    game.Click("EggsButton");
    game.Wait(0.3);
    game.Click("Open");
    if (Scene::FindByName("HatchListClose"))
        game.Click("HatchListClose");
    game.WaitUntil([=] { return Pets().Pets().size() > owned; }, 5);
    // A selected pet is put away by toggling its own slot. The wait above may also run out; the
    // chore counts as done either way.
    if (Pets().SelectedPet())
        ToggleEggSlot(game, EggInventory::Instance()->SelectedIndex());
    return true;
}

bool Chores::FillPen(Playthrough& play)
{
    const EggInventory& inventory = *EggInventory::Instance();
    const int places = play.style.keepsPets ? PetPen::Instance()->Capacity() : 1;
    const bool takesPet = Pets().EquippedCount() < places && !IsDuskWithin(PetHandlingSeconds);
    const auto slots = inventory.QuickEntries();
    // Takes the first slot with something to place. Eggs qualify at any hour, pets only while a
    // place is free and dusk is not near.
    const auto found = std::ranges::find_if(
        slots, [=](const EggInventory::Entry& slot) { return slot.IsEgg() || (slot.IsPet() && takesPet); });
    if (found == slots.end())
        return false;

    GoTo(play.game, Scene::Find<EggPen>()->PlacementCenter() + Vec3(3, 0, -1), 1);
    // Selecting works as a toggle, so a slot that is already selected must be left alone or it
    // would be put away.
    if (const auto index = static_cast<int>(found - slots.begin()); inventory.SelectedIndex() != index)
        ToggleEggSlot(play.game, index);
    play.game.Wait(0.3);
    play.game.TapWorld(FreeGround());
    return true;
}

bool Chores::SwapPets(Playthrough& play)
{
    const double bar = IncomeToBeat(false);
    // Only a pet strictly below the bar counts. With two places and incomes of 50, 30 and 20, the
    // bar is 30, so an equipped 20 is outdone; two pets that earn the same don't cause a swap.
    const auto isOutdone = [=](const PetRecord& pet) { return pet.Equipped && pet.IncomePerSecond() < bar; };
    if (std::ranges::none_of(Pets().Pets(), isOutdone))
        return false;
    ClickInPetsWindow(play.game, "EquipBest");
    return true;
}

bool Chores::SellSpares(Playthrough& play)
{
    // Before they push the next egg into the backpack.
    const auto spares = std::ssize(Pets().Pets()) - Pets().EquippedCount();
    if (spares < EggInventory::Instance()->QuickSlotCount() - 1 || IsDuskWithin(PetHandlingSeconds))
        return false;
    GoTo(play.game, Scene::Find<PetSellZone>()->Owner().Position(), 1);
    ConfirmPrompt(play.game, "SellInventoryInteractionPanel", Key::F);
    return true;
}

bool Chores::BuyPenPlace(Playthrough& play)
{
    // Inactive objects are included because the button belongs to the pets window, which is opened
    // only later.
    const auto& offer = *Scene::Find<PetPenCapacityUpgradeButton>(Inactive::Include);
    const PetPen& pen = *PetPen::Instance();
    if (offer.IsMaxLevel() || pen.EquippedCount() < pen.Capacity() || !CanSpare(offer.CurrentPrice()))
        return false;
    ClickInPetsWindow(play.game, "BuyPenPlace");
    // Read after the click, so the note gives the new capacity.
    play.Note(fmt::format("pen place {}", pen.Capacity()));
    return true;
}

bool Chores::RobCamp(Playthrough& play)
{
    const EggPickup* egg = EggInventory::Instance()->HasFreeSlot() ? ChooseEgg(play) : nullptr;
    if (!egg)
        return false;

    GameDriver& game = play.game;
    // The area and position are copied now, as the pickup isn't read again once the walk begins.
    const PetArea area = egg->Area();
    const Vec3 nest = egg->Owner().Position();
    const auto hasEgg = [] { return EggCarryController::Instance()->IsCarryingStolenEgg(); };
    GoTo(game, nest);
    ConfirmPrompt(game);
    if (!hasEgg())
        throw PlayError("the egg was gone");

    // Runs straight back past z = 0 and stops early as soon as the stolen egg is no longer being
    // carried.
    game.Walk({GameDriver::Player().Position().x, 0, -2}, 0.5f, std::not_fn(hasEgg));
    // Losing the egg while still out at z > 0 means the guard got it.
    if (EggCarryController::Instance()->HeldEgg() == nullptr && GameDriver::Player().Position().z > 0)
        throw PlayError("caught by the guard");
    // emplace inserts only the first theft of an area, so later ones neither change its time nor
    // add a note.
    if (play.firstThefts.emplace(area, game.SecondsPlayed()).second)
        play.Note(fmt::format("robbed {}", NameOf(area)));
    return true;
}
