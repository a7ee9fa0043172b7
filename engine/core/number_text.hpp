#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text and back. The forms:
///
///   "0", "00", "0.#", "0.##", "0.00"   a 0 is a digit that is always written, a # one that is dropped when zero
///   "F1", "D2"                         the same as "0.0" and "00"
///   "G17"                              that many significant digits at most; an exponent ("1E+17") when needed
///   "R"                                the shortest text that reads back as the same value
///
/// Rounding works on the decimal digits a person would see (15 of a double, 7 of a float), halves away from zero:
/// 1.005 in "0.##" is 1.01. The values that are not numbers read "NaN", "Infinity" and "-Infinity".
namespace NumberText {

/// With a point as the decimal separator, as for saves.
std::string Invariant(double value, std::string_view form);
std::string Invariant(float value, std::string_view form);
std::string Invariant(int value, std::string_view form);

/// With the device's decimal separator.
std::string Local(double value, std::string_view form);
std::string Local(float value, std::string_view form);
void SetLocalSeparator(char separator);

/// Invariant text, with blanks around it and a sign allowed. Nothing unless the whole text is one number in range.
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int64_t> ParseInteger(std::string_view text);

} // namespace NumberText
