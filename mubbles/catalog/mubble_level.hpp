#pragma once

#include "services/shared/saved.hpp"

#include <algorithm>
#include <limits>

/// A creature's saved upgrade level, at least 1. One that no wallet could have paid for counts as damaged, since its
/// income would overflow.
inline int LoadMubbleLevel(std::string_view key)
{
    constexpr int HighestBelievable = 1000;
    return std::max(1, Saved::IntInRange(key, std::numeric_limits<int>::min(), HighestBelievable, 1));
}
