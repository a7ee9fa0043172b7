#pragma once

#include <array>
#include <string>
#include <string_view>

/// From worst to best. The numbers are compared, and are part of save keys.
enum class MubbleRarity { Common, Uncommon, Rare, Epic, Legendary, Mythical, Cosmic, Secret, Celestial };

/// As content files and the log spell them; not for the screen.
inline constexpr auto MubbleRarityNames = std::to_array<std::string_view>(
    {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythical", "Cosmic", "Secret", "Celestial"});

inline constexpr int MubbleRarityCount = static_cast<int>(MubbleRarityNames.size());

constexpr bool IsKnown(MubbleRarity rarity)
{
    return rarity >= MubbleRarity::Common && rarity <= MubbleRarity::Celestial;
}

/// A value that is no rarity is named by its number.
inline std::string NameOf(MubbleRarity rarity)
{
    const int number = static_cast<int>(rarity);
    return IsKnown(rarity) ? std::string(MubbleRarityNames[number]) : std::to_string(number);
}
