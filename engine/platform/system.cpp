/*
 * Answers questions about folders, device, locale and time through SDL, the C library and the
 * system clock, keeping nothing between calls.
 */
#include "engine/platform/system.hpp"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <ctime>

namespace {

std::filesystem::path TakePath(char* owned)
{
    // A path cannot be built from null, so a failed call becomes an empty path. The copy has to
    // come before the free.
    std::filesystem::path path = owned ? owned : "";
    SDL_free(owned);
    return path;
}

char DecimalSeparator()
{
    // Reads the user's locale without switching the program's, which would change how numbers are
    // parsed and printed elsewhere.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale)
        return '.';
    // The text belongs to the locale, so it is read before that is freed.
    const bool comma = *nl_langinfo_l(RADIXCHAR, locale) == ',';
    freelocale(locale);
    return comma ? ',' : '.';
}

} // namespace

std::filesystem::path System::ExecutableFolder()
{
    return TakePath(SDL_GetBasePath());
}

std::filesystem::path System::PreferenceFolder(const std::string& application)
{
    return TakePath(SDL_GetPrefPath(nullptr, application.c_str()));
}

DeviceFacts System::DetectFacts()
{
    DeviceFacts facts;
    facts.platform = SDL_GetPlatform();
    facts.isMobile = facts.platform == "Android" || facts.platform == "iOS";
    facts.model = facts.isMobile ? "Phone" : "PC";
    facts.hasSound = true;
    facts.decimalSeparator = DecimalSeparator();
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales && locales->language)
        facts.language = locales->language;
    SDL_free(locales);
    return facts;
}

UtcTime System::UtcNow()
{
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds System::UtcOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, summer time included: 7200 for UTC+2.
    return std::chrono::seconds(local.tm_gmtoff);
}
