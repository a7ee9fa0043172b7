/*
 * Spends cash and time on running faster: treadmill levels, trails, points from the shop, training
 * and rebirths. The price of the next treadmill level or trail steers the saving, as CanSpare
 * holds other purchases back while that one is cheaper. Most decisions weigh a price or a wait
 * against the points the treadmill yields per second, so whether it is unlocked is checked before
 * that rate is used.
 */
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/pets/pet_collection.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/economy/rebirth_manager.hpp"
#include "player/speed/speed_manager.hpp"
#include "player/speed/speed_price_calculator.hpp"
#include "player/trails/trail_definition.hpp"
#include "player/trails/trail_manager.hpp"
#include "player/treadmills/treadmill_station.hpp"
#include "player/treadmills/treadmill_upgrade_panel.hpp"
#include "tools/autoplay/chores.hpp"
#include "tools/autoplay/playthrough.hpp"
#include "tools/autoplay/walking.hpp"

#include <fmt/core.h>

namespace {

constexpr double NotForSale = std::numeric_limits<double>::infinity();

const TreadmillUpgradePanel& Treadmill()
{
    return *Scene::Find<TreadmillUpgradePanel>();
}

// Unlocking counts as the first level. At the top level the price is infinite, so it loses any
// comparison.
double NextTreadmillPrice()
{
    if (!Treadmill().IsUnlocked())
        return Treadmill().UnlockPrice();
    return Treadmill().IsMaxLevel() ? NotForSale : Treadmill().NextLevelPrice();
}

const TrailDefinition* NextTrail()
{
    const TrailManager& trails = *TrailManager::Instance();
    // Takes the first trail in list order that would speed up training and can be purchased, not
    // necessarily the cheapest.
    for (const TrailDefinition* trail : trails.Trails()) {
        if (trail->TreadmillSpeedMultiplier() > trails.TreadmillSpeedMultiplier() && trails.CanPurchase(trail))
            return trail;
    }
    return nullptr;
}

double PointsTrainedPerSecond()
{
    // 3 points per tick at a tick of 0.5 seconds make 6 points a second.
    const TreadmillStation& station = *Treadmill()._treadmill;
    return station.EffectiveSpeedPerTick() / station._tickInterval;
}

void BuyTreadmillLevel(Playthrough& play)
{
    GoTo(play.game, GameDriver::Named("Treadmill").Position() + Vec3(1, 0, -5));
    play.game.Wait(0.3);
    play.game.Click(Treadmill().IsUnlocked() ? "TreadmillUpgrade" : "TreadmillUnlock");
    play.Note(fmt::format("treadmill level {}", Treadmill().CurrentLevelNumber()));
}

void BuyTrail(Playthrough& play, const TrailDefinition& trail)
{
    GameDriver& game = play.game;
    const std::string row = fmt::format("Trail_{}", trail.Id());
    GoTo(game, GameDriver::Named("TrailShopSpot").Position(), 1);
    game.Wait(0.6);
    // The row may lie outside the visible part of the list. It is scrolled into view, and a frame
    // runs before the click so that the new position counts.
    GameDriver::Named("TrailShopWindow/Body").Get<ScrollView>()->Reveal(*GameDriver::Named(row).Get<RectTransform>());
    game.Step();
    game.Click(row + "/Buy");
    game.Click("TrailShopClose");
    play.Note(fmt::format("{} trail", trail.Id()));
}

void StepOnTreadmill(GameDriver& game)
{
    // Doing nothing when already locked on lets training chores follow each other without leaving
    // the belt.
    const auto isOn = [] { return ThirdPersonController::Instance()->IsLockedOnTreadmill(); };
    if (isOn())
        return;
    const Vec3 belt = GameDriver::Named("Treadmill").Position();
    GoTo(game, belt + Vec3(3, 0, 0));
    game.Walk(belt, 0.25f, isOn);
}

/// How many rebirths in a row the treadmill allows in so many seconds.
int RebirthsWithin(double seconds)
{
    constexpr double ClickingSeconds = 2;
    int count = 0;
    // The first rebirth is counted at once; each pass then subtracts the training time for the one
    // after it. If 110 points are required, each rebirth adds 10, training starts at 10 and yields
    // 5 a second, 90 seconds shrink by 22, 24, 26 and 28, which gives 4. The rate must be above
    // zero.
    for (double points = RebirthManager::Instance()->RequiredSpeedForRebirth(); seconds > 0; ++count) {
        points += RebirthManager::SpeedIncreasePerRebirth;
        seconds -= std::max(ClickingSeconds, (points - SpeedManager::StartingSpeedPoints) / PointsTrainedPerSecond());
    }
    return count;
}

} // namespace

double Chores::NextTrainingPrice()
{
    return std::min(NextTreadmillPrice(), NextTrail() ? NextTrail()->CashPrice() : NotForSale);
}

bool Chores::CanSpare(double price)
{
    // With 500 in cash and the next training at 300, a place for 400 is refused: training goes
    // first.
    return price <= std::min(CashManager::CashOrZero(), NextTrainingPrice());
}

bool Chores::BuyTraining(Playthrough& play)
{
    const double price = NextTrainingPrice();
    // The first pet comes first, as the tutorial has it.
    if (price > CashManager::CashOrZero() || PetCollection::Instance()->EquippedCount() == 0)
        return false;
    // Comparing doubles exactly works here because min returns one of its arguments unchanged. A
    // tie goes to the treadmill, and otherwise the price came from a trail, so NextTrail isn't
    // null.
    if (price == NextTreadmillPrice())
        BuyTreadmillLevel(play);
    else
        BuyTrail(play, *NextTrail());
    return true;
}

bool Chores::BuySpeed(Playthrough& play)
{
    // The walk is worth it for five points that cost no more than they would take to train, several times over.
    const auto isBargain = [] {
        const Holdings now = Holdings::Now();
        const double price = SpeedPriceCalculator::GetTotalPrice(now.speedPoints, 5);
        // At 0.5 points a second, five points take 10 seconds to train. With an income of 20 that
        // is 200 earned, so up to 800 is paid.
        return price <= std::min(now.cash, 4 * now.Income() * 5 / PointsTrainedPerSecond());
    };
    if (!Treadmill().IsUnlocked() || PointsTrainedPerSecond() > 1 || !isBargain())
        return false;

    GameDriver& game = play.game;
    const Vec3 spot = GameDriver::Named("SpeedShopSpot").Position();
    GoTo(game, spot, 1.5f);
    game.Wait(0.5);
    // The price depends on the points already held, so the bargain is judged again before each
    // click.
    for (int clicks = 0; clicks < 20 && isBargain(); ++clicks)
        game.Click("BuySpeed5");
    play.Note("speed from the shop");
    GoTo(game, {0, 0, spot.z}, 5);
    return true;
}

bool Chores::BeReborn(Playthrough& play)
{
    // The first of a series costs all the points and the rest next to none, so rebirths come in series.
    constexpr double SeriesSeconds = 90;
    constexpr double RetrainingSeconds = 240;
    constexpr double WorthwhileShare = 0.4;
    const RebirthManager& rebirth = *RebirthManager::Instance();
    const Holdings now = Holdings::Now();
    if (!play.style.isReborn || !Treadmill().IsUnlocked() || PointsTrainedPerSecond() <= 1 ||
        now.speedPoints / PointsTrainedPerSecond() > RetrainingSeconds || IsDuskWithin(SeriesSeconds + 20))
        return false;
    const int count = RebirthsWithin(SeriesSeconds);
    // The growth of the Mubble income relative to today. Four rebirths of 0.5 each on a multiplier
    // of 2 give 1, a doubling; if Mubbles bring half the income, the total grows by 0.5, which is
    // above the 0.4 asked for.
    const double gain = count * double{RebirthManager::MultiplierIncreasePerRebirth} / rebirth.IncomeMultiplier();
    if (gain * now.mubbleIncome <= WorthwhileShare * now.Income())
        return false;

    GameDriver& game = play.game;
    const auto isAllowed = [&] { return SpeedManager::PointsOrStarting() >= rebirth.RequiredSpeedForRebirth(); };
    // Training goes on between the clicks, which is what earns the points for the next rebirth in
    // the series.
    StepOnTreadmill(game);
    // The requirement is read anew while waiting. If it isn't met in time, the series ends early.
    for (int i = 0; i < count && game.WaitUntil(isAllowed, SeriesSeconds); ++i) {
        game.Click("RebirthButton");
        game.Wait(0.6);
        game.Click("RebirthConfirm");
        game.Click("RebirthClose");
        game.Wait(0.6);
    }
    play.Note(fmt::format("rebirth {}", rebirth.RebirthCount()));
    return true;
}

bool Chores::TrainForNextZone(Playthrough& play)
{
    constexpr double ShortWhile = 60;
    const double points = SpeedManager::PointsOrStarting();
    const auto isNearlyOutrun = [=](const EggGuard* guard) {
        const double missing = guard->MoveSpeedPoints() - points;
        // Zero still counts as missing, because a camp is robbed only with more points than its
        // guard. At 2 points a second, guards less than 120 points ahead qualify.
        return missing >= 0 && missing < ShortWhile * PointsTrainedPerSecond();
    };
    return Treadmill().IsUnlocked() && std::ranges::any_of(Scene::FindAll<EggGuard>(), isNearlyOutrun) && Train(play);
}

bool Chores::Train(Playthrough& play)
{
    if (Treadmill().IsUnlocked())
        StepOnTreadmill(play.game);
    // Short stretches, so that more pressing chores get their turn soon. Without a treadmill this
    // is just a pause.
    play.game.Wait(Treadmill().IsUnlocked() ? 4 : 1);
    return true;
}
