#pragma once

#include "sdk/language/language.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class Data;

/// The overlay's own texts, apart from the game's.
namespace vandrel::TovaskGames::CoreModules {

struct LocalizationText {
    std::string Key;
    /// By LanguageType.
    std::array<std::string, static_cast<int>(LanguageType::French) + 1> values;

    static LocalizationText Read(const Data& data);

    /// English for a value that is no language.
    const std::string& GetStringFromLanguage(LanguageType language) const;
    const std::string& operator[](LanguageType language) const { return GetStringFromLanguage(language); }
};

struct LocalizationTable {
    std::vector<LocalizationText> Texts;

    /// The key itself when the table lacks it, so that the gap shows on screen.
    std::string_view Find(std::string_view key, LanguageType language) const;
};

/// Names of font faces.
struct LocalizationFonts {
    std::string baseFont;
    std::string japaneseFont;
    std::string chineseFont;
    std::string koreanFont;

    static LocalizationFonts Read(const Data& data);

    const std::string& GetFontFromLanguage(LanguageType language) const;
    const std::string& operator[](LanguageType language) const { return GetFontFromLanguage(language); }
};

struct Localization {
    LocalizationFonts Fonts;
    LocalizationTable Table;

    static Localization Read(const Data& data);
};

} // namespace vandrel::TovaskGames::CoreModules
