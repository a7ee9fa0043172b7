/*
 * Wraps the preference store so that a bad value turns into a warning and a usable answer. Int,
 * float and string reads share one guard that catches what the store throws; range, sign and
 * finiteness are checked on top of it. Doubles and 64-bit integers travel as text, so their reads
 * go through String and are then parsed.
 */
#include "services/shared/saved.hpp"

#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/text/blanks.hpp"

#include <algorithm>
#include <cmath>

namespace {

void ReportDamage(std::string_view key, std::string_view problem)
{
    Log::Warning("[Saved] The value of \"{}\" is damaged: {}", key, problem);
}

// `Default` is separate from `Value` because strings take a string_view as fallback but come back
// as an owning string.
template <typename Value, typename Default>
Value Read(Value (IPrefsContainer::*get)(std::string_view, Default), std::string_view key, Default fallback)
{
    // Asked outside the guard: an SDK that is not running is a wiring fault, not a damaged save.
    IPrefsContainer& prefs = TovaskSDK::Prefs();
    try {
        return (prefs.*get)(key, fallback);
    } catch (const std::exception& failure) {
        ReportDamage(key, failure.what());
        return Value(fallback);
    }
}

// Commas are dropped as group separators, never read as a decimal point: "(¤1,234.50)" becomes
// "(1234.50)" and then "-1234.50", while "5-" becomes "-5".
std::string ToPlainStyle(std::string text)
{
    constexpr std::string_view currencySign = "¤";
    if (const auto at = text.find(currencySign); at != std::string::npos)
        text.erase(at, currencySign.size());
    std::erase(text, ',');

    const std::string_view number = Trim(text);
    if (number.starts_with('(') && number.ends_with(')'))
        return fmt::format("-{}", number.substr(1, number.size() - 2));
    if (number.ends_with('-') || number.ends_with('+'))
        return fmt::format("{}{}", number.back(), number.substr(0, number.size() - 1));
    return text;
}

} // namespace

int Saved::Int(std::string_view key, int fallback)
{
    return Read(&IPrefsContainer::GetInt, key, fallback);
}

int Saved::IntInRange(std::string_view key, int min, int max, int fallback)
{
    const int value = Int(key, fallback);
    // The fallback passes even from outside the range, so an absent key gives no warning when,
    // say, -1 stands for none in 0..5.
    if (value == fallback || (value >= min && value <= max))
        return value;
    ReportDamage(key, fmt::format("{} is not within {}..{}", value, min, max));
    return fallback;
}

int Saved::Count(std::string_view key, int max)
{
    const int value = Int(key);
    // `max` must not be below 0, or the clamp has no valid range. A stored 12 with a `max` of 10
    // is reported and answers 10, not 0.
    const int count = std::clamp(value, 0, max);
    if (count != value)
        ReportDamage(key, fmt::format("{} is not within 0..{}", value, max));
    return count;
}

bool Saved::Flag(std::string_view key)
{
    return Int(key) == 1;
}

float Saved::Float(std::string_view key, float fallback)
{
    const float value = Read(&IPrefsContainer::GetFloat, key, fallback);
    if (std::isfinite(value))
        return value;
    ReportDamage(key, "not a finite number");
    return fallback;
}

std::string Saved::String(std::string_view key, std::string_view fallback)
{
    return Read(&IPrefsContainer::GetString, key, fallback);
}

std::optional<double> Saved::Double(std::string_view key, NumberStyle style)
{
    const std::string text = String(key);
    // Absent and empty look the same here, and neither is reported as damage.
    if (text.empty())
        return std::nullopt;
    const auto value = NumberText::ParseDouble(style == NumberStyle::Any ? ToPlainStyle(text) : text);
    if (value && std::isfinite(*value))
        return value;
    ReportDamage(key, "not a finite number");
    return std::nullopt;
}

std::optional<std::int64_t> Saved::Int64(std::string_view key)
{
    const std::string text = String(key);
    const auto value = NumberText::ParseInteger(text);
    if (!value && !text.empty())
        ReportDamage(key, "not a whole number");
    return value;
}

void Saved::SetString(std::string_view key, std::string_view text, bool important)
{
    IPrefsContainer& prefs = TovaskSDK::Prefs();
    if (!text.empty()) {
        prefs.SetString(key, text, important);
    } else if (prefs.HasKey(key)) {
        // DeleteKey is given no `important` flag, so an important deletion is followed by an
        // explicit Save. An absent key causes no write at all.
        prefs.DeleteKey(key);
        if (important)
            prefs.Save();
    }
}

void Saved::SetDouble(std::string_view key, double value, bool important)
{
    // Text keeps the full precision that the store's float would lose, and Double reads it back in
    // its plain style.
    TovaskSDK::Prefs().SetString(key, NumberText::Invariant(value, "G17"), important);
}

void Saved::SetInt64(std::string_view key, std::int64_t value, bool important)
{
    TovaskSDK::Prefs().SetString(key, std::to_string(value), important);
}
