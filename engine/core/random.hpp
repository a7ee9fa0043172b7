#pragma once

#include "engine/core/math.hpp"

#include <string>

/// The run's random numbers, seeded by the host. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);

/// Excludes max; min when the range is empty.
int Range(int min, int max);
/// Includes both ends.
float Range(float min, float max);
/// 0 to 1, both included.
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

} // namespace Random

enum class GuidForm { Digits, Dashed };

/// 32 lower-case hex digits, plain or grouped 8-4-4-4-12. It ignores the seed: GUIDs are saved and must never repeat.
std::string NewGuid(GuidForm form = GuidForm::Digits);
