/*
 * Answers the bots' questions about the scene: where to shop, sell or pass through, and which egg
 * to steal. The searches for places go through Refresh, which rescans the scene once the interval
 * has run out and otherwise gives the lists shared by all callers in the run. Eggs are not cached:
 * FindStealTarget reads the spawned pickups on each call and sifts them with IsEligible, so a new
 * claim or a busy guard counts at once.
 */
#include "heist/bots/bot_world.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "heist/bots/bot_exit_zone.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/pets/pet_sell_zone.hpp"
#include "player/trails/trail_shop_trigger.hpp"
#include "services/shared/weighted_pick.hpp"

namespace BotWorld {
namespace {

/// As of the last scan, so entries may have been destroyed since.
struct Places {
    std::vector<Ref<TrailShopTrigger>> trailShops;
    std::vector<Ref<PetSellZone>> sellZones;
    std::vector<Ref<BotExitZone>> exitZones;
    // Below zero, so that the first Refresh scans even with the clock at 0.
    double nextRefreshTime = -1;
};

template <typename T>
void Scan(std::vector<Ref<T>>& list)
{
    const std::vector<T*> found = Scene::FindAll<T>();
    list.assign(found.begin(), found.end());
}

const Places& Refresh()
{
    Places& places = PerRun<Places>();
    if (Time::Now() >= places.nextRefreshTime) {
        places.nextRefreshTime = Time::Now() + RefreshInterval;
        Scan(places.trailShops);
        Scan(places.sellZones);
        Scan(places.exitZones);
    }
    return places;
}

template <typename T>
T* AnyOf(const std::vector<Ref<T>>& list)
{
    return list.empty() ? nullptr : PickAny(list).Get();
}

} // namespace

TrailShopTrigger* FindTrailShop()
{
    return AnyOf(Refresh().trailShops);
}

PetSellZone* FindSellZone()
{
    return AnyOf(Refresh().sellZones);
}

BotExitZone* FindExitZone(Vec3 position)
{
    const auto distanceTo = [&](const BotExitZone* zone) { return Distance(zone->Owner().Position(), position); };
    BotExitZone* nearest = nullptr;
    for (BotExitZone* zone : Refresh().exitZones) {
        // A zone destroyed since the last scan reads as null here and is passed over.
        if (zone && (!nearest || distanceTo(zone) < distanceTo(nearest)))
            nearest = zone;
    }
    return nearest;
}

bool IsAreaAllowed(PetArea area, std::span<const PetArea> allowedAreas)
{
    return allowedAreas.empty() || std::ranges::find(allowedAreas, area) != allowedAreas.end();
}

bool IsOnOffer(const EggPickup* pickup)
{
    return pickup && pickup->IsAvailable() && pickup->Owner().IsActive();
}

bool IsEligible(const EggPickup* pickup, const IGuardVictim& bot, std::span<const PetArea> allowedAreas,
                float maxGuardSpeedRatio)
{
    // IsOnOffer has to come first: it rejects a null pickup, which the other tests would call
    // through.
    if (!IsOnOffer(pickup) || !pickup->IsFreeForBot() || !pickup->Egg() || !IsAreaAllowed(pickup->Area(), allowedAreas))
        return false;
    const EggGuard* guard = pickup->Guard();
    // A bot with 50 points and a ratio of 1.5 dares guards of up to 75. An egg without a guard is
    // not eligible, and so FindStealTarget can call through Guard() without a test.
    return guard && !guard->IsBusy() &&
           guard->MoveSpeedPoints() <= bot.SpeedPoints() * std::max(0.1f, maxGuardSpeedRatio);
}

EggPickup* FindStealTarget(const IGuardVictim& bot, std::span<const PetArea> allowedAreas, float maxGuardSpeedRatio,
                           float guardTierTolerance)
{
    const auto isEligible = [&](const EggPickup* egg) {
        return IsEligible(egg, bot, allowedAreas, maxGuardSpeedRatio);
    };
    double strongest = 0;
    // The strongest eligible guard must be known before any egg can be ruled out as too weakly
    // guarded, hence two passes over the same list.
    for (const EggPickup* pickup : EggPickup::Spawned()) {
        if (isEligible(pickup))
            strongest = std::max(strongest, pickup->Guard()->MoveSpeedPoints());
    }

    EggPickup* best = nullptr;
    float bestScore = 0;
    for (EggPickup* pickup : EggPickup::Spawned()) {
        // With a strongest guard of 200 and a tolerance of 0.75, eggs whose guard has under 150
        // are dropped. The clamp to 1 keeps the strongest guard's own egg in the running at any
        // tolerance.
        if (!isEligible(pickup) || pickup->Guard()->MoveSpeedPoints() < strongest * Clamp01(guardTierTolerance))
            continue;
        // The lowest score wins, and the random factor lets a farther egg win at times: at 10 m
        // the score is 75 to 160, at 12 m it is 108 to about 230.
        const float score =
            SquaredLength(pickup->Owner().Position() - bot.Transform().Position()) * Random::Range(0.75f, 1.6f);
        if (!best || score < bestScore) {
            best = pickup;
            bestScore = score;
        }
    }
    return best;
}

} // namespace BotWorld
