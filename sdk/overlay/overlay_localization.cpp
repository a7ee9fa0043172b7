/*
 * Reads the overlay's texts and font names from data and finds them by language. The values of a
 * text sit in an array indexed by the number of the LanguageType, so reading and lookup rely on
 * the same order.
 */
#include "sdk/overlay/overlay_localization.hpp"

#include "engine/core/data.hpp"

namespace vandrel::TovaskGames::CoreModules {

LocalizationText LocalizationText::Read(const Data& data)
{
    // Must keep the order of LanguageType, since name i fills value i: "turkishValue" is at index
    // 4, as is LanguageType::Turkish.
    static constexpr std::string_view fields[] = {"englishValue", "russianValue", "japaneseValue", "chineseValue",
                                                  "turkishValue", "hindiValue",   "koreanValue",   "portuguese",
                                                  "indonesian",   "german",       "spanish",       "italian",
                                                  "ukrainian",    "polish",       "french"};
    // Catches a missing or surplus name, but not two that are swapped.
    static_assert(std::size(fields) == std::tuple_size_v<decltype(values)>);

    LocalizationText text;
    text.Key = data.Get<std::string>("Key");
    for (std::size_t i = 0; i < text.values.size(); ++i)
        text.values[i] = data.Get<std::string>(fields[i]);
    return text;
}

const std::string& LocalizationText::GetStringFromLanguage(LanguageType language) const
{
    // A negative value becomes a huge index, so one comparison covers both ends: -1 and 15 both
    // give English.
    const auto index = static_cast<std::size_t>(language);
    return values[index < values.size() ? index : 0];
}

std::string_view LocalizationTable::Find(std::string_view key, LanguageType language) const
{
    // With duplicate keys the first entry wins.
    for (const LocalizationText& text : Texts) {
        if (text.Key == key)
            return text[language];
    }
    // This view is of the caller's key and lives no longer than that.
    return key;
}

LocalizationFonts LocalizationFonts::Read(const Data& data)
{
    const auto base = data.Get<std::string>("baseFont");
    return {base, data.Get("japaneseFont", base), data.Get("chineseFont", base), data.Get("koreanFont", base)};
}

const std::string& LocalizationFonts::GetFontFromLanguage(LanguageType language) const
{
    switch (language) {
    case LanguageType::Japanese: return japaneseFont;
    case LanguageType::Chinese: return chineseFont;
    case LanguageType::Korean: return koreanFont;
    default: return baseFont;
    }
}

Localization Localization::Read(const Data& data)
{
    return {data.Get<LocalizationFonts>("Fonts"), {data["Table"].Get<std::vector<LocalizationText>>("Texts")}};
}

} // namespace vandrel::TovaskGames::CoreModules
