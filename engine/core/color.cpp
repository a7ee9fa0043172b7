/*
 * Converts between colours and their hexadecimal text.
 */
#include "engine/core/color.hpp"

#include "engine/core/math.hpp"

#include <fmt/core.h>

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit. Empty or overlong text
    // gets past this and is turned away by length below.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    switch (text.size()) {
    // Spreads the digits apart, then doubles each: F80 becomes 0F0800, and times 0x11 that is
    // FF8800.
    case 3: return Hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    default: return std::nullopt;
    }
}

std::string Color::ToHex() const
{
    // Clamped first, so a sum above 1 still prints as FF and keeps two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}
