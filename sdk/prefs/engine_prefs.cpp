/*
 * Finds a container by name, or creates it on first use, which reads its preference.
 */
#include "sdk/prefs/engine_prefs.hpp"

IPrefsContainer& EnginePrefs::operator[](std::string_view containerKey)
{
    if (const auto container = containers.find(containerKey); container != containers.end())
        return container->second;
    return containers.try_emplace(std::string(containerKey), containerKey).first->second;
}
