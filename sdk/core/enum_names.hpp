#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// The SDK prints and reads the values of some thirty enumerations by name. Taking the names from the compiler saves
// writing each one twice. It covers scoped enumerations with values from 0 to 31.

/// Empty for a number that has no name.
template <auto Value>
consteval std::string_view EnumeratorName()
{
    // The signature has "Value = Enum::Name" for a named value and "Value = (Enum)7" for any other.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    return text.find('(') == std::string_view::npos ? text.substr(text.rfind(':') + 1) : std::string_view();
}

template <typename Enum, std::size_t... Numbers>
consteval auto EnumeratorNames(std::index_sequence<Numbers...>)
{
    return std::array{EnumeratorName<static_cast<Enum>(Numbers)>()...};
}

template <typename Enum>
inline constexpr auto EnumNames = EnumeratorNames<Enum>(std::make_index_sequence<32>());

template <typename Enum>
constexpr std::string_view EnumName(Enum value)
{
    const auto number = static_cast<std::size_t>(value);
    return number < EnumNames<Enum>.size() ? EnumNames<Enum>[number] : std::string_view();
}

/// Throws std::invalid_argument for a name that the enumeration lacks.
template <typename Enum>
Enum ParseEnum(std::string_view name)
{
    for (std::size_t number = 0; number < EnumNames<Enum>.size(); ++number) {
        if (!name.empty() && EnumNames<Enum>[number] == name)
            return static_cast<Enum>(number);
    }
    throw std::invalid_argument("There is no value named \"" + std::string(name) + "\".");
}
