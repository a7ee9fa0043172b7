/*
 * Fetches Mubbles from beyond the waves, puts them in the base in place of the weakest, and
 * collects and reinvests what they earn. The fetching chore only fills the hands and the
 * inventory; PlaceMubble empties them in later rounds, one at a time. What is already on its way
 * counts when a new pickup is judged, so the player doesn't fetch more than the base can use.
 */
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/base_upgrade_system.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "tools/autoplay/chores.hpp"
#include "tools/autoplay/playthrough.hpp"
#include "tools/autoplay/walking.hpp"

#include <fmt/core.h>

namespace {

/// A slot is upgraded while that pays for itself within so many seconds.
constexpr double UpgradePayback = 400;

const PlayerBase& Base()
{
    return *Scene::Find<PlayerBase>();
}

/// The kinds that are on their way to the base.
std::vector<const MubbleData*> Unplaced()
{
    std::vector<const MubbleData*> kinds = PlayerMubbleCarrier::Instance()->AllCarriedMubbles();
    for (const auto& entry : MubbleInventory::Instance()->Entries()) {
        if (entry.data)
            kinds.push_back(entry.data);
    }
    return kinds;
}

/// What a kind must earn to be worth the place of the weakest that will be in the base.
int IncomeWorthFetching()
{
    std::vector<int> incomes;
    double total = 0;
    // Base incomes, without upgrades, make placed and newly found kinds comparable.
    for (const BaseSlot* slot : Base().Slots())
        total += incomes.emplace_back(slot->BaseIncome());
    for (const MubbleData* kind : Unplaced())
        incomes.push_back(kind->income);
    std::ranges::sort(incomes, std::greater());

    // A newcomer will be upgraded about as far as the others.
    const Holdings now = Holdings::Now();
    // How much upgrades and rebirths multiply the base incomes on average; 1 while nothing earns
    // yet.
    const double boost = total > 0 ? now.mubbleIncome / total : 1;
    // The last one that still gets a slot once everything unplaced has been put in.
    const int weakest = incomes[Base().TotalSlotsCount() - 1];
    // Dividing by the boost turns the wanted gain back into base income. With a weakest of 10, a
    // total income of 4000 and a boost of 5, that is max(15, 10 + 20) + 1 = 31. The final 1 keeps
    // the bar above zero in an empty base.
    return std::max(weakest * 3 / 2, weakest + ToInt(Chores::WorthwhileGain * now.Income() / boost)) + 1;
}

/// The best that will still be there, within so many seconds' run, or null if none is worth it.
const MubblePickup* ChooseMubble(float range)
{
    const int worthwhile = IncomeWorthFetching();
    const float speed = Holdings::Now().metresPerSecond;
    // From behind z = 0 the run is reckoned as starting at 0, so the way out of the base isn't
    // counted.
    const float fromZ = std::max(0.0f, GameDriver::Player().Position().z);
    const MubblePickup* best = nullptr;
    for (const MubblePickup* pickup : Scene::FindAll<MubblePickup>()) {
        const float seconds = std::abs(pickup->Owner().Position().z - fromZ) / speed;
        // The first candidate must reach the bar, and later ones must earn more than the best so
        // far. Both the pickup's remaining time and the daylight need 20 seconds to spare beyond
        // the run.
        if (!pickup->IsPickedUp() && pickup->Data()->income >= (best ? best->Data()->income + 1 : worthwhile) &&
            seconds < range && pickup->RemainingTime() > seconds + 20 && HasDaylightFor(seconds + 20))
            best = pickup;
    }
    return best;
}

bool IsWorthUpgrading(const BaseSlot& slot)
{
    // What one upgrade adds per second. At an income of 10 and a factor of 1.5 that is 5, so a
    // price up to 5 * 400 = 2000 is paid if the cash is there.
    const double gain =
        RebirthManager::Instance()->ApplyMultiplier(slot.IncomePerSecond()) * (slot.upgradeIncomeMultiplier - 1);
    return slot.IsOccupied() && slot.UpgradeCost() <= std::min(gain * UpgradePayback, CashManager::CashOrZero());
}

/// From its pad.
void Upgrade(GameDriver& game, const BaseSlot& slot)
{
    const Object& button = slot.upgradeButton->Owner();
    // Asked again before each click, since an upgrade changes the price, the income and the cash.
    // The cap ends the loop if clicks have no effect.
    for (int clicks = 0; clicks < 50 && IsWorthUpgrading(slot); ++clicks) {
        game.Wait(0.15);
        game.Click(button);
    }
}

/// From the heist lane and back, in a gap between the waves.
void Snatch(GameDriver& game, Vec3 place)
{
    const auto [dry, wet] = CrossingNear(place.z);
    const auto stillOut = [] {
        if (GameDriver::Player().Position().z < 0)
            throw PlayError("sent back to the start");
    };
    RunTo(game, dry, 1);
    // The gap must last for the way there and back plus 3 seconds: 20 metres at 10 metres a second
    // need 2 * 20 / 10 + 3 = 7.
    WaitForGapInWaves(game, place.z, 2 * FlatDistance(dry, place) / Holdings::Now().metresPerSecond + 3);
    // Checked after the wait and after the pickup, the moments before a run that makes no sense
    // from the start area.
    stillOut();
    RunTo(game, wet, 1);
    RunTo(game, place, 1.2f);
    ConfirmPrompt(game);
    stillOut();
    RunTo(game, wet, 1);
    RunTo(game, dry, 1);
}

} // namespace

bool Chores::PlaceMubble(Playthrough& play)
{
    if (Unplaced().empty())
        return false;

    GameDriver& game = play.game;
    // The slot with the lowest base income takes the newcomer.
    const BaseSlot& slot =
        *std::ranges::min(Base().Slots(), {}, [](const BaseSlot* each) { return each->BaseIncome(); });
    GoTo(game, slot.CollectZoneCenter());
    RunTo(game, slot.Owner().Position(), 0.8f);
    // An occupied slot needs a confirmation of its own before the one that places the newcomer.
    if (slot.IsOccupied())
        ConfirmPrompt(game);
    // Something already in the hands goes first; the inventory is used only when they are empty.
    if (!PlayerMubbleCarrier::Instance()->IsCarrying())
        game.Click("MubbleSlot_0");
    ConfirmPrompt(game);
    RunTo(game, slot.CollectZoneCenter());
    Upgrade(game, slot);
    return true;
}

bool Chores::TendBase(Playthrough& play)
{
    constexpr double SecondsOfIncome = 150;
    const Holdings now = Holdings::Now();
    const double piles = Base().TotalAccumulatedMoney();
    const double missing = NextTrainingPrice() - now.cash;
    // Goes once the piles hold 150 seconds of income, or sooner if they cover what is missing for
    // the next training purchase. At an income of 10 the bar is 1500, but with 300 missing a pile
    // of 300 will do. When everything is bought, the missing sum is infinite and only the first
    // rule is left.
    if (piles <= 0 || (piles < now.Income() * SecondsOfIncome && (missing <= 0 || piles < missing)))
        return false;

    // Row by row, from west to east.
    std::vector<Ref<BaseSlot>> slots = Base().Slots();
    std::ranges::sort(slots, {}, [](const BaseSlot* slot) {
        return std::pair(-slot->Owner().Position().z, slot->Owner().Position().x);
    });
    for (const BaseSlot* slot : slots) {
        if (slot->IsOccupied()) {
            GoTo(play.game, slot->CollectZoneCenter());
            Upgrade(play.game, *slot);
        }
    }
    return true;
}

bool Chores::ExpandBase(Playthrough& play)
{
    const BaseUpgradeSystem& expansion = *Scene::Find<BaseUpgradeSystem>();
    // A free slot comes first: there is no expansion until the base is full.
    if (expansion.IsMaxLevel() || Base().GetFreeSlot() || !CanSpare(expansion.NextLevelPrice()))
        return false;
    const Object& button = GameDriver::Named("ExpandBase");
    GoTo(play.game, Base().Slots().front()->CollectZoneCenter());
    RunTo(play.game, button.Position() + Vec3(2, 0, -2));
    play.game.Wait(0.3);
    play.game.Click(button);
    play.Note(fmt::format("base level {}", expansion.CurrentLevel()));
    return true;
}

bool Chores::FetchMubbles(Playthrough& play)
{
    // This first pick only decides how far up the lane to go. It isn't used after the walk, during
    // which it may disappear.
    const MubblePickup* first = play.style.keepsMubbles ? ChooseMubble(play.style.mubbleRange) : nullptr;
    if (!first)
        return false;

    // Up the heist lane, where no wave runs, and across in the gaps.
    GameDriver& game = play.game;
    GoTo(game, CrossingNear(first->Owner().Position().z).first, 1);
    constexpr float NearbySeconds = 5;
    for (int taken = 0; taken < MubbleInventory::Instance()->Size() - 1; ++taken) {
        // Chosen afresh from where the player now stands, so a pickup that has gone is passed over
        // and good neighbours are taken on the same trip.
        const MubblePickup* next = ChooseMubble(NearbySeconds);
        if (!next)
            break;
        Snatch(game, next->Owner().Position());
    }
    return true;
}
