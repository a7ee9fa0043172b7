/*
 * Draws random numbers from one generator per run, which starts from seed 0 until Seed is called.
 * The ranges and shapes are all built on Next, so one seed and the same calls give the same
 * numbers. NewGuid stands apart and takes its bits from std::random_device.
 */
#include "engine/core/random.hpp"

#include "engine/core/per_run.hpp"

#include <fmt/core.h>

#include <random>

namespace {

/// The standard fixes this generator's output but not that of its distributions, so the ranges are made here.
struct Generator {
    std::mt19937_64 bits{0}; // NOLINT(cert-msc51-cpp): the host seeds it
};

std::uint64_t Next()
{
    return PerRun<Generator>().bits();
}

template <typename Vector>
Vector InsideUnitBall()
{
    Vector point;
    // Points in the corners of the square or cube are drawn again, so the number of draws varies.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = Random::Range(-1.0f, 1.0f);
    } while (SquaredLength(point) > 1);
    return point;
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    PerRun<Generator>().bits.seed(seed);
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The 64-bit difference cannot overflow, even from the lowest int to the highest.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

float Random::Value()
{
    constexpr float Largest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and 16777215 / 16777215 gives the included 1.
    return static_cast<float>(Next() >> 40) / Largest;
}

Vec2 Random::InsideUnitCircle()
{
    return InsideUnitBall<Vec2>();
}

Vec3 Random::InsideUnitSphere()
{
    return InsideUnitBall<Vec3>();
}

std::string NewGuid(GuidForm form)
{
    static std::random_device entropy;
    // Version 4, variant 1.
    std::string text = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), (entropy() & 0xFFFF0FFF) | 0x4000,
                                   (entropy() & 0x3FFFFFFF) | 0x80000000, entropy());
    if (form == GuidForm::Dashed) {
        // The positions count the dashes already inserted, so they must go in ascending order.
        for (const std::size_t at : {8, 13, 18, 23})
            text.insert(at, 1, '-');
    }
    return text;
}
