#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace SerializationTools {

/// RFC 4648, standard alphabet, padded. An empty input logs an error and gives the empty text.
std::string EncodeBase64(std::string_view input);
/// Throws std::invalid_argument for anything that is not padded Base64.
std::string DecodeBase64(std::string_view base64);

namespace Detail {

/// Keeps the order of members. Throws for a malformed text.
nlohmann::ordered_json Parse(std::string_view text);
void LogParseFailure(const std::exception& failure);

} // namespace Detail

/// Whether the value is the zero of a number, enumeration or pointer type.
template <class T>
bool IsDefault([[maybe_unused]] const T& value)
{
    if constexpr (std::is_scalar_v<T>)
        return value == T{};
    else
        return false;
}

/// Whether the object declares itself equal to nothing.
template <class T>
bool IsFakeObject([[maybe_unused]] const T& value)
{
    if constexpr (requires { value.operator==(nullptr); })
        return value == nullptr;
    else
        return false;
}

template <class T>
std::string EncodeJSON(const T& value)
{
    return nlohmann::ordered_json(value).dump();
}

/// Nothing for an empty text, a JSON null or a default value, and, with a log line, for a text that is not a T.
template <class T>
std::optional<T> TryDecodeJSON(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    try {
        const nlohmann::ordered_json document = Detail::Parse(text);
        if (document.is_null())
            return std::nullopt;
        T value = document.get<T>();
        if (IsDefault(value) || IsFakeObject(value))
            return std::nullopt;
        return std::make_optional<T>(std::move(value));
    } catch (const std::exception& failure) {
        Detail::LogParseFailure(failure);
        return std::nullopt;
    }
}

template <class T>
bool IsValidJSON(std::string_view text)
{
    return TryDecodeJSON<T>(text).has_value();
}

/// An empty or zero T when the text is not valid.
template <class T>
T DecodeJSON(std::string_view text)
{
    return TryDecodeJSON<T>(text).value_or(T());
}

} // namespace SerializationTools
