#pragma once

#include "engine/core/math.hpp"

/// Two boosts that every player has.
namespace EggPermanentBoosts {

inline constexpr bool HasDoubleIncome = true;
inline constexpr bool HasDoubleHatchSpeed = true;

/// Whole seconds, at least 1.
inline int GetHatchDurationSeconds(float baseDurationSeconds)
{
    return std::max(1, CeilToInt(HasDoubleHatchSpeed ? baseDurationSeconds / 2 : baseDurationSeconds));
}

constexpr double ApplyIncomeMultiplier(double income)
{
    return HasDoubleIncome ? income * 2 : income;
}

} // namespace EggPermanentBoosts
