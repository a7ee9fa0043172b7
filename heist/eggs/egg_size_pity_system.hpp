#pragma once

#include <string_view>

/// Gives one of each day's camp eggs an extra chance to be big, which grows with every smaller egg the player secures.
namespace EggSizePitySystem {

inline constexpr std::string_view HasSecuredBigKey = "egg_size_pity_has_big";
inline constexpr std::string_view NonBigSecuredKey = "egg_size_pity_non_big_count";
inline constexpr float BigSizeThreshold = 2;
/// After this many smaller eggs the chance is certain: before the player's first big egg, and after it.
inline constexpr int FirstBigHardPity = 10;
inline constexpr int RepeatBigHardPity = 25;

/// Picks which of the next `totalEggCount` rolls gets the chance.
void BeginRefresh(int totalEggCount);
float RollSize();
void RegisterSecuredEgg(float sizeMultiplier);

bool HasSecuredBig();
int NonBigSecuredSinceBig();
/// As of the last BeginRefresh.
float CurrentPityChance();

} // namespace EggSizePitySystem
