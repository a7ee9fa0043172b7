/*
 * Keeps first-time milestones as saved flags, where TryMark both tests and sets a flag so that a
 * caller can report on true.
 */
#include "services/analytics/once_flags.hpp"

#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

bool OnceFlags::TryMark(std::string_view key)
{
    if (Saved::Flag(key))
        return false;
    // Marked before the caller reports, so a second call with this key answers false.
    Set(key, true);
    return true;
}

void OnceFlags::Set(std::string_view key, bool marked)
{
    TovaskSDK::Prefs().SetInt(key, marked ? 1 : 0, true);
}

std::string OnceFlags::KeyFor(std::string_view prefix, PetArea zone)
{
    // The zone's name becomes part of the save key, so renaming a zone would make its milestone
    // count as new.
    return std::string(prefix).append(NameOf(zone));
}

void OnceFlags::ClearZones(std::string_view prefix)
{
    for (const PetArea zone : AllPetAreas)
        Set(KeyFor(prefix, zone), false);
}
