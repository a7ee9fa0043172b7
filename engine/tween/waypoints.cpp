/*
 * Computes the shapes that punches, shakes and paths follow. Punches and shakes are lists of
 * turning points made by `FadingSwings`, which `SwingThrough` later plays back. A path is sampled
 * once into points with their distance from the start, so that `PointAt` can look up a place by
 * distance and keep an even speed.
 */
#include "engine/tween/waypoints.hpp"

#include "engine/core/random.hpp"

namespace {

constexpr int SamplesPerSegment = 10;

/// Zero, then `direction(n)` for each swing but the last, fading evenly, then zero.
template <typename Direction>
std::vector<Vec3> FadingSwings(int vibrato, float seconds, Direction direction)
{
    // At least two swings, one out and one back, however short the time. With vibrato 10 and 0.5 s
    // there are 5 swings and 6 points, scaled by 0, 1, 0.8, 0.6, 0.4 and 0.
    const int swings = std::max(2, ToInt(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> offsets(swings + 1, Vec3());
    for (int n = 0; n < swings - 1; ++n)
        offsets[n + 1] = direction(n) * (1 - static_cast<float>(n) / static_cast<float>(swings));
    return offsets;
}

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t)
{
    // The tangent at each end is half the way between that point's two neighbours.
    const Vec3 bend = ((to - before) * (1 - t) - (after - from) * t) * (t * (1 - t) / 2);
    return glm::mix(from, to, SmoothStep(t)) + bend;
}

} // namespace

std::vector<Vec3> PunchOffsets(Vec3 amount, float seconds, Tweens::Springiness springiness)
{
    // With 5 swings, amount 1 and elasticity 0.5, the points are 0, 1, -0.4, 0.6, -0.2 and 0.
    return FadingSwings(springiness.vibrato, seconds,
                        [&](int n) { return n % 2 == 0 ? amount : amount * -Clamp01(springiness.elasticity); });
}

std::vector<Vec3> ShakeOffsets(Vec3 strength, float seconds, Tweens::Jitter jitter)
{
    float heading = Random::Range(0.0f, 360.0f);
    return FadingSwings(jitter.vibrato, seconds, [&](int) {
        // The heading carries over from jerk to jerk, so this relies on `FadingSwings` asking for
        // directions in order. With randomness 0 the jerks go to and fro along one line.
        heading += 180 + Random::Range(-jitter.randomness, jitter.randomness);
        const float tilt = Random::Range(-jitter.randomness, jitter.randomness);
        return strength * (Euler(0, tilt, heading) * WorldRight);
    });
}

Vec3 SwingThrough(std::span<const Vec3> turningPoints, float progress)
{
    const int swings = static_cast<int>(turningPoints.size()) - 1;
    const float place = Clamp01(progress) * static_cast<float>(swings);
    // At progress 1, `place` equals `swings`; the limit keeps it in the last swing, at its far
    // end.
    const int swing = std::min(ToInt(place), swings - 1);
    return glm::mix(turningPoints[swing], turningPoints[swing + 1], SmoothStep(place - static_cast<float>(swing)));
}

SmoothPath::SmoothPath(std::span<const Vec3> points) : samples{{points.front()}}
{
    const int last = static_cast<int>(points.size()) - 1;
    // The first and last points stand in for the neighbours they lack.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    for (int i = 0; i < last; ++i) {
        // Starts at 1 because the point at 0 is already there, as the end of the segment before or
        // as the very first sample.
        for (int step = 1; step <= SamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSegment;
            const Vec3 point = CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
            samples.push_back({point, samples.back().distance + Distance(samples.back().point, point)});
        }
    }
}

Vec3 SmoothPath::PointAt(float progress) const
{
    const float distance = Clamp01(progress) * samples.back().distance;
    // The first sample has distance 0, so `to` is never the first one and `to - 1` is valid. Being
    // strictly farther, `to` also differs in distance from the sample before it, even where points
    // repeat. A single point has no farther sample and is returned below.
    const auto to = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (to == samples.end())
        return samples.back().point;
    const Sample& from = *(to - 1);
    return Lerp(from.point, to->point, InverseLerp(from.distance, to->distance, distance));
}
