#include "heist/eggs/egg_size_system.hpp"

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

#include <span>

namespace EggSizeSystem {
namespace {

/// A draw below `upTo` that no earlier band took falls in this one. The last band takes all the rest.
struct Band {
    float upTo;
    float smallest;
    float largest;
};

constexpr Band AllBands[] = {
    {0.8f, MinimumSize, 0.6f}, {0.96f, 0.6f, 1.2f}, {0.99f, 1.2f, 2}, {0.999f, 2, 2.6f}, {1, 2.6f, MaximumSize}};
constexpr Band BigBands[] = {{0.9f, 2, 2.6f}, {1, 2.6f, MaximumSize}};

float Roll(std::span<const Band> bands)
{
    const float draw = Random::Value();
    const Band& band = *std::find_if(bands.begin(), bands.end() - 1, [&](const Band& b) { return draw < b.upTo; });
    return static_cast<float>(RoundToInt(Clamp(Random::Range(band.smallest, band.largest)) * 100)) / 100;
}

} // namespace

float Clamp(float size)
{
    return std::isfinite(size) ? std::clamp(size, MinimumSize, MaximumSize) : MinimumSize;
}

float GetStatMultiplier(float size)
{
    return Clamp(size) / MinimumSize;
}

float RollRandomSize()
{
    return Roll(AllBands);
}

float RollBigSize()
{
    return Roll(BigBands);
}

} // namespace EggSizeSystem
