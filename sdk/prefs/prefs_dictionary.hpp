#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

/// The kind is part of the value. Numbers set in this run are 32 bits wide and numbers read back from the device 64, so
/// the first set of a loaded integer counts as a change even when the number is the same.
using PrefsValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

/// Lets a string_view look up a key without making a string of it.
struct PrefsKeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
using PrefsMap = std::unordered_map<std::string, T, PrefsKeyHash, std::equal_to<>>;
using PrefsDictionary = PrefsMap<PrefsValue>;

/// Each read converts the stored value to the asked type. It throws std::invalid_argument for a text that does not
/// spell such a value and std::overflow_error for a number that does not fit. Fractions round to even.
namespace DictionaryExtensions {

bool IsApproximateTo(float valueA, float valueB);

bool GetBool(const PrefsDictionary& dictionary, std::string_view key, bool defaultValue);
int GetInt(const PrefsDictionary& dictionary, std::string_view key, int defaultValue);
float GetFloat(const PrefsDictionary& dictionary, std::string_view key, float defaultValue);
std::uint64_t GetUlong(const PrefsDictionary& dictionary, std::string_view key, std::uint64_t defaultValue);
std::string GetString(const PrefsDictionary& dictionary, std::string_view key, std::string_view defaultValue);

/// Stores the value and returns true, unless the key holds it already. Floats compare approximately.
bool Set(PrefsDictionary& dictionary, std::string_view key, const PrefsValue& value);

} // namespace DictionaryExtensions
