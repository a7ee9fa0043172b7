/*
 * Turns game moments into analytics events, each handed to the revenue reporter and written to the
 * log. Purchases and upgrades are sent at each call, while guard completions and achievements
 * first have to set a saved flag and stay silent if it was already set.
 */
#include "services/analytics/firebase_events.hpp"

#include "engine/core/log.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/analytics/firebase_revenue_reporter.hpp"
#include "services/analytics/once_flags.hpp"
#include "services/text/blanks.hpp"

namespace {

constexpr auto EventGuardComplete = "guardComplete";
constexpr auto EventTrailBuy = "trailBuy";
constexpr auto EventTreadmillUpgrade = "treadmillUp";
constexpr auto ParameterGuardName = "name";
constexpr auto ParameterTrailName = "nameTrail";
constexpr auto ParameterTreadmillLevel = "level";
constexpr auto AchievementFirstEggTaken = "first_egg_taken";
constexpr auto AchievementFirstEggOpened = "first_egg_opened";
constexpr auto AchievementFirstPetPlaced = "first_pet_placed";
// These keys live in the player's saves. Renaming one makes its flag look unset, and the event
// goes out a second time.
constexpr auto SaveKeyGuardCompletePrefix = "firebase_guard_complete_";
constexpr auto SaveKeyFirstEggTaken = "firebase_first_egg_taken";
constexpr auto SaveKeyFirstEggOpened = "firebase_first_egg_opened";
constexpr auto SaveKeyFirstPetPlaced = "firebase_first_pet_placed";
constexpr auto VirtualCurrencyName = "cash";
constexpr auto TreadmillItemName = "treadmill";

void Send(std::string_view eventName, std::vector<EventParameter> parameters)
{
    // The line is put together first, because the report takes the parameters away. The separator
    // is ": " once and ", " from then on, as in "event: a=1, b=2".
    std::string line = fmt::format("[FirebaseEvents] {}", eventName);
    std::string_view separator = ": ";
    for (const EventParameter& parameter : parameters)
        line += fmt::format("{}{}={}", std::exchange(separator, ", "), parameter.key, parameter.ValueText(true));
    FirebaseRevenueReporter::ReportCustomEvent(eventName, std::move(parameters));
    Log::Info(line);
}

bool TryMarkSentOnce(std::string_view saveKey)
{
    if (!OnceFlags::TryMark(saveKey))
        return false;
    // Saved before the caller sends, so the event is not repeated in a later session; if the
    // sending then fails, it is not tried again.
    TovaskSDK::Prefs().Save();
    return true;
}

void ReportAchievementOnce(std::string_view saveKey, std::string achievement)
{
    if (TryMarkSentOnce(saveKey))
        Send("unlock_achievement", {{"achievement_id", std::move(achievement)}});
}

} // namespace

void FirebaseEvents::ReportGuardComplete(PetArea zone)
{
    // The zone is part of the key, so each zone reports once.
    if (TryMarkSentOnce(OnceFlags::KeyFor(SaveKeyGuardCompletePrefix, zone)))
        Send(EventGuardComplete, {{ParameterGuardName, std::string(NameOf(zone))}});
}

void FirebaseEvents::ReportTrailBuy(std::string_view trailName)
{
    // A name of spaces becomes "unknown", and " Fire " is sent as "Fire".
    Send(EventTrailBuy, {{ParameterTrailName, std::string(IsBlank(trailName) ? "unknown" : Trim(trailName))}});
}

void FirebaseEvents::ReportTreadmillUpgrade(int level)
{
    Send(EventTreadmillUpgrade, {{ParameterTreadmillLevel, std::int64_t{level}}});
}

void FirebaseEvents::ReportTreadmillPurchased(double price)
{
    Send("spend_virtual_currency",
         {{"virtual_currency_name", VirtualCurrencyName}, {"item_name", TreadmillItemName}, {"value", price}});
}

void FirebaseEvents::ReportFirstEggTaken()
{
    ReportAchievementOnce(SaveKeyFirstEggTaken, AchievementFirstEggTaken);
}

void FirebaseEvents::ReportFirstEggOpened()
{
    ReportAchievementOnce(SaveKeyFirstEggOpened, AchievementFirstEggOpened);
}

void FirebaseEvents::ReportFirstPetPlaced()
{
    ReportAchievementOnce(SaveKeyFirstPetPlaced, AchievementFirstPetPlaced);
}

void FirebaseEvents::ResetFirstTimeFlags()
{
    // A new first-time key has to be added to this list, or its flag outlives the reset. One save
    // after all the changes covers them.
    for (const std::string_view key : {SaveKeyFirstEggTaken, SaveKeyFirstEggOpened, SaveKeyFirstPetPlaced})
        OnceFlags::Set(key, false);
    OnceFlags::ClearZones(SaveKeyGuardCompletePrefix);
    TovaskSDK::Prefs().Save();
    Log::Info("[FirebaseEvents] Флаги первых событий сброшены");
}
