/*
 * Writes gameplay milestones to the log and keeps in the save store what must be remembered
 * between runs. Plain reports only format a line, while first-time reports go through
 * OnceFlags::TryMark, which lets the line out only if its key was not yet marked. The getters,
 * setters and the reset use the same keys as the reports, so changing a flag here decides whether
 * the next report is written.
 */
#include "services/analytics/game_analytics.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/number_text.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/analytics/firebase_events.hpp"
#include "services/analytics/once_flags.hpp"
#include "services/shared/saved.hpp"

namespace {

// These texts tie the code to existing saves: under a changed key, a stored count is no longer
// found and a milestone counts as new.
constexpr auto SaveKeyPickupCount = "analytics_pickup_count";
constexpr auto SaveKeyFirstSpeedShop = "analytics_first_speed_shop";
constexpr auto SaveKeyFirstFusePanel = "analytics_first_fuse_panel";
constexpr auto SaveKeyGuardPassedPrefix = "analytics_guard_passed_";

} // namespace

void GameAnalytics::ReportMubblePickup(std::string_view mubbleName)
{
    const int count = PickupCount();
    // The sum is made in double, since adding 1 to the largest int would overflow. The line below
    // logs the count from before this pickup: with 4 stored, it shows 4 and 5 is saved.
    SetPickupCount(ToInt(count + 1.0));
    Log::Info("[GameAnalytics] pick_up_mubble: count={}, name={}", count, mubbleName);
}

void GameAnalytics::ReportSpeedUpgrade(double speedValue)
{
    Log::Info("[GameAnalytics] speed_upgrade: speed_value={}", NumberText::Local(speedValue, "R"));
}

void GameAnalytics::ReportBaseUpgrade(int upgradeLevel)
{
    Log::Info("[GameAnalytics] base_upgrade: upgrade_level={}", upgradeLevel);
}

void GameAnalytics::ReportStartFuse()
{
    Log::Info("[GameAnalytics] startFuse");
}

void GameAnalytics::ReportFinishFuse(std::string_view rarityName)
{
    Log::Info("[GameAnalytics] finishFuse: fuseRare={}", rarityName);
}

void GameAnalytics::ReportTrailPurchase(int trailNumber)
{
    Log::Info("[GameAnalytics] trail_purchase: trail_number={}", trailNumber);
}

void GameAnalytics::ReportEggStolen(PetArea zone, EggTier tier)
{
    Log::Info("[GameAnalytics] egg_stolen: guard={}, rarity={}", NameOf(zone), NameOf(tier));
}

void GameAnalytics::ReportTreadmillUpgrade(int upgradeLevel)
{
    Log::Info("[GameAnalytics] treadmill_upgrade: upgrade_level={}", upgradeLevel);
}

void GameAnalytics::ReportFirstSpeedShopOpen()
{
    if (OnceFlags::TryMark(SaveKeyFirstSpeedShop))
        Log::Info("[GameAnalytics] first_speed_shop_open");
}

void GameAnalytics::ReportFirstFusePanelOpen()
{
    if (OnceFlags::TryMark(SaveKeyFirstFusePanel))
        Log::Info("[GameAnalytics] firstFusePanelOpen");
}

void GameAnalytics::ReportGuardPassed(PetArea zone)
{
    // The key ends in the zone's name, so each zone has its own flag and passing one does not
    // silence another.
    if (OnceFlags::TryMark(OnceFlags::KeyFor(SaveKeyGuardPassedPrefix, zone)))
        Log::Info("[GameAnalytics] guard_passed: guard={}", NameOf(zone));
}

int GameAnalytics::PickupCount()
{
    return Saved::Count(SaveKeyPickupCount, std::numeric_limits<int>::max());
}

void GameAnalytics::SetPickupCount(int count)
{
    TovaskSDK::Prefs().SetInt(SaveKeyPickupCount, count, true);
}

bool GameAnalytics::FirstSpeedShopSent()
{
    return Saved::Flag(SaveKeyFirstSpeedShop);
}

void GameAnalytics::SetFirstSpeedShopSent(bool sent)
{
    // Clearing the flag lets ReportFirstSpeedShopOpen write its line once more.
    OnceFlags::Set(SaveKeyFirstSpeedShop, sent);
}

bool GameAnalytics::FirstFusePanelSent()
{
    return Saved::Flag(SaveKeyFirstFusePanel);
}

void GameAnalytics::SetFirstFusePanelSent(bool sent)
{
    OnceFlags::Set(SaveKeyFirstFusePanel, sent);
}

bool GameAnalytics::IsGuardPassed(PetArea zone)
{
    return Saved::Flag(OnceFlags::KeyFor(SaveKeyGuardPassedPrefix, zone));
}

void GameAnalytics::ResetAnalyticsData()
{
    // Goes through the same setters and keys as the reports, so after this the next pickup logs 0
    // and each first-time line can appear again.
    SetPickupCount(0);
    SetFirstSpeedShopSent(false);
    SetFirstFusePanelSent(false);
    OnceFlags::ClearZones(SaveKeyGuardPassedPrefix);
    FirebaseEvents::ResetFirstTimeFlags();
    Log::Info("[GameAnalytics] Данные аналитики сброшены");
}
