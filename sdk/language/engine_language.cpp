/*
 * Translates between SDK language types, engine language codes and ISO codes through one table.
 * Each function finds a row by the field it is given and reads another field from that row.
 */
#include "sdk/language/engine_language.hpp"

#include "engine/platform/device.hpp"

#include <algorithm>

namespace {

struct KnownLanguage {
    LanguageType type;
    SystemLanguage code;
    std::string_view isoCode;
};

// English must stay first, because row 0 is the fallback. A new language needs one row here to
// work in all directions.
constexpr KnownLanguage KnownLanguages[] = {
    {LanguageType::English, SystemLanguage::English, "en"},
    {LanguageType::Russian, SystemLanguage::Russian, "ru"},
    {LanguageType::Japanese, SystemLanguage::Japanese, "ja"},
    {LanguageType::Chinese, SystemLanguage::Chinese, "zh"},
    {LanguageType::Turkish, SystemLanguage::Turkish, "tr"},
    {LanguageType::Hindi, SystemLanguage::Hindi, "hi"},
    {LanguageType::Korean, SystemLanguage::Korean, "ko"},
    {LanguageType::Portuguese, SystemLanguage::Portuguese, "pt"},
    {LanguageType::Indonesian, SystemLanguage::Indonesian, "id"},
    {LanguageType::German, SystemLanguage::German, "de"},
    {LanguageType::Spanish, SystemLanguage::Spanish, "es"},
    {LanguageType::Italian, SystemLanguage::Italian, "it"},
    {LanguageType::Ukrainian, SystemLanguage::Ukrainian, "uk"},
    {LanguageType::Polish, SystemLanguage::Polish, "pl"},
    {LanguageType::French, SystemLanguage::French, "fr"},
};

// The member pointer picks the column to search. With isoCode, "uk" gives the Ukrainian row, while
// "sv" matches no row and gives English.
template <typename T>
const KnownLanguage& FindOrEnglish(T KnownLanguage::*field, T value)
{
    const KnownLanguage* found = std::ranges::find(KnownLanguages, value, field);
    return found != std::end(KnownLanguages) ? *found : KnownLanguages[0];
}

} // namespace

SystemLanguage EngineLanguage::ResolveLanguageExtern() const
{
    // Naming T lets the argument convert to a string_view, where deduction would need both
    // arguments to agree exactly. Only a whole match counts, so "pt-BR" would give English.
    return FindOrEnglish<std::string_view>(&KnownLanguage::isoCode, Device::Facts().language).code;
}

LanguageType EngineLanguage::ToLanguageType(SystemLanguage code) const
{
    return FindOrEnglish(&KnownLanguage::code, code).type;
}

SystemLanguage EngineLanguage::ToPlatformLanguage(LanguageType language) const
{
    return FindOrEnglish(&KnownLanguage::type, language).code;
}
