#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The zones of the world. The numbers are saved, and Forest doubles as the empty value.
enum class PetArea {
    Forest,
    Lake,
    Desert,
    Jungle,
    Snow,
    Volcano,
    Ocean,
    Prehistoric,
    Cosmic,
    Mubble,
    CherryBlossom,
    TitanTemple,
    Angel,
    Demon,
};

/// As content files, save keys and analytics spell them; not for the screen.
inline constexpr auto PetAreaNames =
    std::to_array<std::string_view>({"Forest", "Lake", "Desert", "Jungle", "Snow", "Volcano", "Ocean", "Prehistoric",
                                     "Cosmic", "Mubble", "CherryBlossom", "TitanTemple", "Angel", "Demon"});

inline constexpr int PetAreaCount = static_cast<int>(PetAreaNames.size());

inline constexpr auto AllPetAreas = [] {
    std::array<PetArea, PetAreaNames.size()> areas{};
    for (std::size_t i = 0; i < areas.size(); ++i)
        areas[i] = static_cast<PetArea>(i);
    return areas;
}();

constexpr std::string_view NameOf(PetArea area)
{
    return PetAreaNames.at(static_cast<std::size_t>(area));
}
