/*
 * Reads and changes a dictionary of variant values. A getter looks up the key and lets Convert
 * choose, at compile time, the path from the stored kind to the asked one; an absent key gives the
 * default, but a present value that does not convert throws. Set compares before it stores, and
 * its result tells the caller whether there is anything to write.
 */
#include "sdk/prefs/prefs_dictionary.hpp"

#include "sdk/core/sdk_module.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// Only the text is folded, so the word must be given in lower case. The unsigned char parameter
// matters because tolower is undefined for negative values.
bool SpellsWord(std::string_view text, std::string_view lowerCaseWord)
{
    return std::ranges::equal(text, lowerCaseWord, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

template <class To>
To FromText(const std::string& text)
{
    if constexpr (std::same_as<To, bool>) {
        if (SpellsWord(text, "true") || SpellsWord(text, "false"))
            return SpellsWord(text, "true");
    } else {
        To number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // The whole text must be used up: for an int, 12 is accepted, but 12px and 1.5 stop early
        // and throw.
        if (error == std::errc{} && stop == end)
            return number;
    }
    throw std::invalid_argument("The stored text is not a value of the asked type.");
}

template <class To, class From>
To ToInteger(From number)
{
    if constexpr (std::floating_point<From>) {
        const double whole = std::nearbyint(static_cast<double>(number));
        // The maximum of a 64-bit type has no exact double, but the power of two just past it has.
        // For int the bound is 2147483648, so 2147483647.4 rounds to 2147483647 and fits, while
        // 2147483647.5 rounds to the bound and throws. NaN fails both comparisons and throws too.
        const double pastMax = std::ldexp(1.0, std::numeric_limits<To>::digits);
        if (whole >= static_cast<double>(std::numeric_limits<To>::min()) && whole < pastMax)
            return static_cast<To>(whole);
    } else if (std::in_range<To>(static_cast<std::int64_t>(number))) {
        return static_cast<To>(number);
    }
    throw std::overflow_error("The stored number does not fit the asked type.");
}

// The order of the cases matters: equal types are copied first, and a stored text is parsed before
// the numeric cases could see it. Any nonzero number converts to true.
template <class To, class From>
To Convert(const From& value)
{
    if constexpr (std::same_as<To, From>)
        return value;
    else if constexpr (std::same_as<From, std::string>)
        return FromText<To>(value);
    else if constexpr (std::same_as<To, std::string> && std::same_as<From, bool>)
        return BoolWord(value);
    else if constexpr (std::same_as<To, std::string>)
        return fmt::to_string(value);
    else if constexpr (std::same_as<To, bool> || std::same_as<To, float>)
        return static_cast<To>(value);
    else
        return ToInteger<To>(value);
}

template <class To>
To As(const PrefsValue& value)
{
    return std::visit([](const auto& stored) { return Convert<To>(stored); }, value);
}

template <class To>
To Get(const PrefsDictionary& dictionary, std::string_view key, To defaultValue)
{
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? defaultValue : As<To>(entry->second);
}

// A new float is compared across kinds, so 0.1f matches the double 0.1 read from the device and
// causes no write. Other kinds must match in both type and value.
bool IsUnchanged(const PrefsValue& stored, const PrefsValue& value)
{
    // A stored text is never converted here: if that could fail, a damaged value could never be overwritten.
    if (std::holds_alternative<float>(value) && !std::holds_alternative<std::string>(stored) &&
        DictionaryExtensions::IsApproximateTo(As<float>(stored), std::get<float>(value)))
        return true;
    return stored == value;
}

} // namespace

bool DictionaryExtensions::IsApproximateTo(float valueA, float valueB)
{
    // The tolerance is absolute. From 16 upwards neighbouring floats lie more than 1e-6 apart, so
    // there only equal values pass.
    return std::abs(valueA - valueB) <= 1e-6f;
}

bool DictionaryExtensions::GetBool(const PrefsDictionary& dictionary, std::string_view key, bool defaultValue)
{
    return Get(dictionary, key, defaultValue);
}

int DictionaryExtensions::GetInt(const PrefsDictionary& dictionary, std::string_view key, int defaultValue)
{
    return Get(dictionary, key, defaultValue);
}

float DictionaryExtensions::GetFloat(const PrefsDictionary& dictionary, std::string_view key, float defaultValue)
{
    return Get(dictionary, key, defaultValue);
}

std::uint64_t DictionaryExtensions::GetUlong(const PrefsDictionary& dictionary, std::string_view key,
                                             std::uint64_t defaultValue)
{
    return Get(dictionary, key, defaultValue);
}

std::string DictionaryExtensions::GetString(const PrefsDictionary& dictionary, std::string_view key,
                                            std::string_view defaultValue)
{
    return Get(dictionary, key, std::string(defaultValue));
}

bool DictionaryExtensions::Set(PrefsDictionary& dictionary, std::string_view key, const PrefsValue& value)
{
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end())
        dictionary.emplace(key, value);
    else if (IsUnchanged(entry->second, value))
        return false;
    else
        entry->second = value;
    return true;
}
