#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Reads of the save store that survive a damaged save. An absent key quietly answers the fallback; a value that is
/// of the wrong kind, out of range or not finite logs a warning and answers the fallback, so that it costs no more
/// than the thing it describes.
namespace Saved {

int Int(std::string_view key, int fallback = 0);
/// For an index or an enumerator: both ends are allowed.
int IntInRange(std::string_view key, int min, int max, int fallback);
/// The length of a stored list, brought into 0..max.
int Count(std::string_view key, int max);
/// True for a stored 1.
bool Flag(std::string_view key);
float Float(std::string_view key, float fallback = 0);
std::string String(std::string_view key, std::string_view fallback = {});

enum class NumberStyle {
    Plain, ///< Blanks around it, a sign, a point and an exponent.
    Any,   ///< Also group separators, a currency sign, a trailing sign, and brackets for a negative.
};

/// A double stored as text. Nothing when it is absent, empty or damaged.
std::optional<double> Double(std::string_view key, NumberStyle style = NumberStyle::Plain);
/// A 64-bit time stored as decimal text. Nothing when it is absent, empty or damaged.
std::optional<std::int64_t> Int64(std::string_view key);

/// An empty text deletes the key, which reads the same: the store logs an error whenever it is given one.
void SetString(std::string_view key, std::string_view text, bool important);
/// Writes 17 significant digits, which read back as the same double.
void SetDouble(std::string_view key, double value, bool important);
void SetInt64(std::string_view key, std::int64_t value, bool important);

} // namespace Saved
