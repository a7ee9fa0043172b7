/*
 * Defines the stages of the egg tutorial and their names, which are looked up by number.
 */
#pragma once

#include <array>
#include <string_view>

/// In the order of play. The numbers are saved.
enum class EggTutorialStage {
    FindEgg = 0,
    CarryEggToSafeZone = 1,
    GoToPenEntrance = 2,
    SelectEggSlot = 3,
    PlaceEggInPen = 4,
    WaitForEgg = 5,
    OpenHatchPanel = 6,
    OpenReadyEgg = 7,
    // Played between OpenReadyEgg and WaitForCash but numbered after Completed, so comparing
    // stages with < does not give the order of play.
    WaitForHatchedPet = 12,
    SelectPetSlot = 13,
    PlacePetInPen = 14,
    WaitForCash = 8,
    BuyTreadmill = 9,
    GoToTreadmill = 10,
    Completed = 11,
};

/// By number.
inline constexpr auto EggTutorialStageNames = std::to_array<std::string_view>(
    {"FindEgg", "CarryEggToSafeZone", "GoToPenEntrance", "SelectEggSlot", "PlaceEggInPen", "WaitForEgg",
     "OpenHatchPanel", "OpenReadyEgg", "WaitForCash", "BuyTreadmill", "GoToTreadmill", "Completed", "WaitForHatchedPet",
     "SelectPetSlot", "PlacePetInPen"});

// A number outside 0 to 14 makes at() throw, so clamp saved values first.
constexpr std::string_view NameOf(EggTutorialStage stage)
{
    return EggTutorialStageNames.at(static_cast<std::size_t>(stage));
}
