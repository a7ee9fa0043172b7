/*
 * Tells blank text from real text and trims by narrowing a view, so a result lives only as long as
 * the caller's characters.
 */
#pragma once

#include <string_view>

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// Empty, or nothing but white space.
constexpr bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(WhiteSpace) == std::string_view::npos;
}

constexpr std::string_view Trim(std::string_view text)
{
    // Without this, `first` could be npos and substr would throw.
    if (IsBlank(text))
        return {};
    const auto first = text.find_first_not_of(WhiteSpace);
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}
