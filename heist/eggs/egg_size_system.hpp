#pragma once

/// The size of an egg, which is also that of the pet it hatches into.
namespace EggSizeSystem {

inline constexpr float MinimumSize = 0.4f;
inline constexpr float MaximumSize = 3;

/// What is not finite becomes the smallest size.
float Clamp(float size);
/// The factor on hatch time and income: 1 at the smallest size, 7.5 at the largest.
float GetStatMultiplier(float size);

/// Four in five are at most 0.6, and one in a hundred is big. Both rolls give whole hundredths.
float RollRandomSize();
/// 2 or more.
float RollBigSize();

} // namespace EggSizeSystem
