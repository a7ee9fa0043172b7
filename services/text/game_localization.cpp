/*
 * Turns English text into the current language. Plain lookups try a count with a unit first, then
 * the exact row of the table, and fall back on the English itself; display names may also be split
 * and put together from translated words. The table and the language sit in one per-run state,
 * which the lookups read. A change of language goes to that state, the preferences and the
 * platform SDK before the event is raised.
 */
#include "services/text/game_localization.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/preferences.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/text/blanks.hpp"
#include "services/text/language_selection_button.hpp"
#include "services/text/translation_table.hpp"

#include <fmt/core.h>

#include <utility>

using GameLocalization::Get;

namespace {

// Pairs the code that is matched against the device's language with the value that the platform
// SDK is given.
struct LanguageCodes {
    std::string_view device;
    LanguageType sdk;
};

/// In the order of GameLanguage. The platform SDK has no Vietnamese.
constexpr LanguageCodes Codes[GameLanguageCount] = {
    {"en", LanguageType::English}, {"ru", LanguageType::Russian},   {"de", LanguageType::German},
    {"es", LanguageType::Spanish}, {"tr", LanguageType::Turkish},   {"vi", LanguageType::English},
    {"fr", LanguageType::French},  {"uk", LanguageType::Ukrainian},
};

// Keeps an index into `Codes` in range: a saved 8 or -1 becomes 0, English.
int KnownOrEnglish(int language)
{
    return language >= 0 && language < GameLanguageCount ? language : 0;
}

GameLanguage ChooseLanguage()
{
    // The device's code has to match exactly. When none does, the search stops at the end of
    // `Codes`, the difference is 8, and the check below makes that English.
    const auto language = Preferences::Has(GameLocalization::LanguageSaveKey)
                              ? Preferences::GetInt(GameLocalization::LanguageSaveKey)
                              : std::ranges::find(Codes, Device::Facts().language, &LanguageCodes::device) - Codes;
    return static_cast<GameLanguage>(KnownOrEnglish(static_cast<int>(language)));
}

// The table is const, so the pointers that `FindText` takes from it stay good as long as this
// state does.
struct Localization {
    const TranslationTable table = TranslationTable::LoadAll();
    GameLanguage current = ChooseLanguage();
    Subscriptions subscriptions;
};

// Null when no row has exactly this key, which lets callers tell a missing row from a translated
// one.
const std::string* FindText(std::string_view key)
{
    const auto& state = PerRun<Localization>();
    const Translation* row = state.table.Find(key);
    return row ? &row->In(state.current) : nullptr;
}

bool IsRussianOverride(std::string_view russian)
{
    return GameLocalization::Current() == GameLanguage::Russian && !IsBlank(russian);
}

/// Whether the text ends in a blank and this word.
bool EndsInWord(std::string_view text, std::string_view word)
{
    return text.size() > word.size() && text.ends_with(word) && text[text.size() - word.size() - 1] == ' ';
}

// `Get` calls this before it looks in the table, and this calls `Get` for the unit. That ends
// because `EndsInWord` wants a blank before the unit, which a bare "sec" or "EGGS" does not have.
std::optional<std::string> TranslateCountWithUnit(std::string_view text)
{
    for (const std::string_view unit : {"recommended", "sec", "Speed"}) {
        // "Speed" counts as a unit only after a plus: "+5 Speed" is composed here, while "Max
        // Speed" is left to the table. What precedes the unit is kept, its blank included.
        if (EndsInWord(text, unit) && (unit != "Speed" || text.starts_with('+')))
            return std::string(text.substr(0, text.size() - unit.size())) + Get(unit);
    }

    // The lambda runs only after `EndsInWord` has found a blank, so the position is never npos
    // there. At 0 there is no first word to keep, and the text is returned as it is.
    const auto firstBlank = text.find(' ');
    const auto afterFirstWord = [&](std::string_view unit) {
        return firstBlank == 0 ? std::string(text) : fmt::format("{} {}", text.substr(0, firstBlank), Get(unit));
    };
    if (EndsInWord(text, "EGGS") || EndsInWord(text, "EGG"))
        return afterFirstWord(text.substr(firstBlank + 1));
    for (const std::string_view unit : {"Lucky Blocks", "Lucky Block"}) {
        if (EndsInWord(text, unit))
            return afterFirstWord(unit);
    }
    return std::nullopt;
}

// A row for the whole name wins over its words. Otherwise "Forest Cat" becomes the translations of
// "Forest" and "Cat" with a blank between, and a word without a row stays English.
std::string TranslateNameParts(std::string_view name)
{
    if (const std::string* whole = FindText(name))
        return *whole;
    std::string result;
    for (auto blank = name.find(' '); blank != std::string_view::npos; blank = name.find(' ')) {
        result += Get(name.substr(0, blank)) + ' ';
        name.remove_prefix(blank + 1);
    }
    return result + Get(name);
}

/// `name` is what stood before " Egg".
std::string TranslateEggName(std::string_view name)
{
    std::string rarity;
    // The blank after each word makes it match whole words only, and is trimmed off again for the
    // lookup. The name "Rare" alone, from "Rare Egg", is therefore no rarity and gives "Egg:
    // Rare".
    for (const std::string_view word : {"Common ", "Uncommon ", "Rare ", "Epic ", "Legendary "}) {
        if (name.starts_with(word)) {
            rarity = ", " + Get(Trim(word));
            // Also skips further blanks after the rarity. If nothing else follows, the search
            // gives npos, and the minimum empties the name instead.
            name.remove_prefix(std::min(name.find_first_not_of(WhiteSpace, word.size()), name.size()));
            break;
        }
    }
    return fmt::format("{}: {}{}", Get("Egg"), TranslateNameParts(name), rarity);
}

/// The " 2" of "Forest Egg 2", or nothing.
std::string_view TrailingNumber(std::string_view name)
{
    const auto blank = name.rfind(' ');
    // A blank at the very start would leave no name in front of the number.
    if (blank == std::string_view::npos || blank == 0)
        return {};
    const auto number = NumberText::ParseInteger(name.substr(blank + 1));
    // The blank is part of the result, so that the caller can cut off exactly this much and append
    // it again. A number beyond 32 bits is treated as an ordinary word.
    return number && std::in_range<std::int32_t>(*number) ? name.substr(blank) : std::string_view();
}

} // namespace

void GameLocalization::Initialize()
{
    // The event is a global outside the per-run state, so handlers from an earlier run are dropped
    // here. Anything subscribed before this call is lost too.
    LanguageChanged.UnsubscribeAll();
    auto& state = PerRun<Localization>();
    state.current = ChooseLanguage();
    // Keeps a repeated call from binding the buttons twice for each loaded scene.
    state.subscriptions.Clear();
    Scene::Loaded().Subscribe(state.subscriptions, &LanguageSelectionButton::BindAll);
}

GameLanguage GameLocalization::Current()
{
    return PerRun<Localization>().current;
}

void GameLocalization::SetLanguage(GameLanguage language)
{
    // The new language is in place before the event is raised, so a handler that calls `Current`
    // or `Get` already sees it.
    const GameLanguage previous = std::exchange(PerRun<Localization>().current, language);
    Preferences::SetInt(LanguageSaveKey, static_cast<int>(language));
    Preferences::Flush();
    TovaskSDK::Language().SetCurrent(Codes[KnownOrEnglish(static_cast<int>(language))].sdk);
    if (language != previous)
        LanguageChanged.Raise();
}

std::string GameLocalization::Get(std::string_view english)
{
    // Counts come first, so a row keyed "5 sec" as a whole is never used here; the row for "sec"
    // is.
    if (auto composed = TranslateCountWithUnit(english))
        return std::move(*composed);
    const std::string* text = FindText(english);
    return text ? *text : std::string(english);
}

std::string GameLocalization::Get(std::string_view english, std::string_view russianOverride)
{
    return IsRussianOverride(russianOverride) ? std::string(russianOverride) : Get(english);
}

std::string GameLocalization::GetDisplayName(std::string_view english, std::string_view russian)
{
    if (IsRussianOverride(russian))
        return std::string(russian);
    // English names skip the rearranging below, so "Rare Forest Egg" keeps its word order.
    if (IsBlank(english) || Current() == GameLanguage::English)
        return std::string(english);
    if (const std::string* whole = FindText(english))
        return *whole;

    // "Rare Forest Egg 2" splits into "Rare Forest Egg" and " 2", becomes "Egg: Forest, Rare" with
    // its words translated, and gets the " 2" back at the end.
    const std::string_view number = TrailingNumber(english);
    english.remove_suffix(number.size());
    constexpr std::string_view egg = " Egg";
    std::string name = english.ends_with(egg) ? TranslateEggName(english.substr(0, english.size() - egg.size()))
                                              : TranslateNameParts(english);
    return name.append(number);
}

// Seconds are not carried over into minutes: 0 and 75 give "75 s".
std::string GameLocalization::FormatDuration(int minutes, int seconds)
{
    return minutes > 0 ? fmt::format("{} {} {} {}", minutes, Get("m"), seconds, Get("s"))
                       : fmt::format("{} {}", seconds, Get("s"));
}

std::string GameLocalization::FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string result;
    while (!pattern.empty()) {
        // One digit only: "{10}" is copied as it stands, and so is "{2}" when there are two
        // values. Only the pattern is scanned, so braces inside an inserted value are not filled
        // in turn.
        const bool isPlaceholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
                                   pattern[1] - '0' < std::ssize(values);
        if (isPlaceholder)
            result += std::data(values)[pattern[1] - '0'];
        else
            result += pattern.front();
        pattern.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}
