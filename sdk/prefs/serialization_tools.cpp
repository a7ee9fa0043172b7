/*
 * Converts texts to and from Base64 and parses JSON for the templates in the header. Failures in
 * decoding and parsing are thrown; TryDecodeJSON turns those from parsing into an empty result and
 * logs them.
 */
#include "sdk/prefs/serialization_tools.hpp"

#include "engine/core/log.hpp"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The JSON library copies documents recursively, so a damaged text must not nest without bound.
constexpr int MaxDepth = 64;

} // namespace

std::string SerializationTools::EncodeBase64(std::string_view input)
{
    if (input.empty())
        Log::Error("EncodeBase64: Input string is null or empty.");

    std::string base64;
    // Every started group of three bytes takes four characters: 4 bytes give 6 / 3 * 4 = 8.
    base64.reserve((input.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < input.size(); start += 3) {
        const std::string_view bytes = input.substr(start, 3);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            group |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (16 - 8 * i);
        // A group of n bytes fills n + 1 digits and is padded to four. Hi has two bytes and
        // becomes SGk=.
        for (std::size_t i = 0; i < 4; ++i)
            base64 += i <= bytes.size() ? Alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return base64;
}

std::string SerializationTools::DecodeBase64(std::string_view base64)
{
    // With no digit at all, npos + 1 wraps to 0 and leaves digits empty.
    const std::string_view digits = base64.substr(0, base64.find_last_not_of('=') + 1);
    if (base64.size() % 4 != 0 || base64.size() - digits.size() > 2 ||
        digits.find_first_not_of(Alphabet) != std::string_view::npos)
        throw std::invalid_argument("The text is not Base64.");

    std::string bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char digit : digits) {
        pending = pending << 6 | static_cast<std::uint32_t>(Alphabet.find(digit));
        pendingBits += 6;
        // At most one byte completes per digit. For SGk= the bit count goes 6, 12, 10, giving two
        // bytes, and the last 2 bits are dropped.
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits & 0xFF);
        }
    }
    return bytes;
}

nlohmann::ordered_json SerializationTools::Detail::Parse(std::string_view text)
{
    return nlohmann::ordered_json::parse(text, [](int depth, auto, const auto&) {
        // Throwing here stops the parse as soon as the limit is passed, before a deep document is
        // built.
        if (depth > MaxDepth)
            throw std::invalid_argument("The text is nested too deeply.");
        return true;
    });
}

void SerializationTools::Detail::LogParseFailure(const std::exception& failure)
{
    Log::Info("IsValidJSON catched an exception: {} fallback for default.", failure.what());
}
