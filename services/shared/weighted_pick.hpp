#pragma once

#include "engine/core/random.hpp"

#include <functional>
#include <memory>
#include <ranges>

/// Draws one item, each as likely as its weight; `weightOf` may be a member pointer. An item whose weight is not above
/// 0 is never drawn, which is also how to leave one out. Null when nothing has weight.
///
/// `roll` (0 to 1) is the place along the summed weights: the first item whose running sum reaches it wins.
template <std::ranges::forward_range Items, typename WeightOf>
auto* PickWeighted(Items& items, WeightOf weightOf, float roll = Random::Value())
{
    const auto weight = [&](auto& item) { return std::max(0.0f, static_cast<float>(std::invoke(weightOf, item))); };

    float total = 0;
    for (auto& item : items)
        total += weight(item);

    float remaining = total * roll;
    decltype(std::addressof(*std::ranges::begin(items))) picked = nullptr;
    for (auto& item : items) {
        const float share = weight(item);
        if (share == 0)
            continue;
        picked = std::addressof(item);
        remaining -= share;
        if (remaining <= 0)
            break;
    }
    return picked;
}

/// Draws one item, all equally likely. There must be one.
template <std::ranges::random_access_range Items>
auto PickAny(const Items& items)
{
    return items[Random::Range(0, static_cast<int>(std::ranges::size(items)))];
}
