#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum class EggTier { Common, Uncommon, Rare, Epic, Legendary, Premium };

/// As content files and analytics spell them. Each is also a key of the translation table.
inline constexpr auto EggTierNames =
    std::to_array<std::string_view>({"Common", "Uncommon", "Rare", "Epic", "Legendary", "Premium"});

constexpr std::string_view NameOf(EggTier tier)
{
    return EggTierNames.at(static_cast<std::size_t>(tier));
}
