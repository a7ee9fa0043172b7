#include "services/analytics/once_flags.hpp"

#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

bool OnceFlags::TryMark(std::string_view key)
{
    if (Saved::Flag(key))
        return false;
    TovaskSDK::Prefs().SetInt(key, 1, true);
    return true;
}

void OnceFlags::Clear(std::string_view key)
{
    TovaskSDK::Prefs().SetInt(key, 0, true);
}

std::string OnceFlags::KeyFor(std::string_view prefix, PetArea zone)
{
    return std::string(prefix).append(NameOf(zone));
}

void OnceFlags::ClearZones(std::string_view prefix)
{
    for (const PetArea zone : AllPetAreas)
        Clear(KeyFor(prefix, zone));
}
