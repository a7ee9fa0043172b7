#pragma once

#include "engine/core/event.hpp"
#include "engine/core/number_text.hpp"
#include "services/text/game_language.hpp"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

/// The game's one text service. Code writes each text in English and passes it through here; a text that has no row in
/// content/text/ is shown as written. Main thread only.
namespace GameLocalization {

/// In the engine's preferences, not in the save store.
inline constexpr std::string_view LanguageSaveKey = "GameLanguage";

inline Event<> LanguageChanged;

/// The start-up hook: reads the table, chooses the language, and has the language buttons bound in every scene.
void Initialize();

/// The saved choice, else the device's language, else English.
GameLanguage Current();
/// Saves the choice and tells the platform SDK, even when nothing changes; only a change is announced.
void SetLanguage(GameLanguage language);

/// Also knows counts with a unit: "5 sec", "3 EGGS", "+5 Speed", "2 Lucky Blocks", "1K recommended".
std::string Get(std::string_view english);
/// In Russian, the override wins unless it is blank.
std::string Get(std::string_view english, std::string_view russianOverride);

/// The name of an egg, pet or trail. One that has no row of its own is translated word by word, with a trailing
/// number kept and "Rare Forest Egg" put as "Egg: Forest, Rare".
std::string GetDisplayName(std::string_view english, std::string_view russian = {});

/// "2 m 5 s", or "40 s" when there are no minutes.
std::string FormatDuration(int minutes, int seconds);

/// Puts the values in the places of "{0}", "{1}" and so on, and leaves any other braces as they are.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// Translates the pattern and fills it with texts, integers and floating-point numbers.
template <typename... Values>
std::string Format(std::string_view englishPattern, const Values&... values)
{
    const auto write = []<typename T>(const T& value) {
        if constexpr (std::integral<T>)
            return std::to_string(value);
        else if constexpr (std::floating_point<T>)
            return NumberText::Local(value, "R");
        else
            return std::string(value);
    };
    return FillPlaceholders(Get(englishPattern), {write(values)...});
}

} // namespace GameLocalization
