/*
 * Turns time into progress, by a fixed formula or by a curve of keys. Each curved shape is written
 * once, as its slow start; `Out` and `InOut` get the rest by turning it round, which works because
 * every shape runs from 0 to 1.
 */
#include "engine/tween/ease.hpp"

#include "engine/core/math.hpp"

namespace {

using EaseIn = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Back(float t)
{
    constexpr float pull = 1.70158f;
    return t * t * ((pull + 1) * t - pull);
}

float Out(EaseIn in, float t)
{
    return 1 - in(1 - t);
}

// Two half-size copies meet at 0.5. For `Quad`, 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOut(EaseIn in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float time)
{
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InCubic: return Cubic(time);
    case Ease::OutCubic: return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InBack: return Back(time);
    case Ease::OutBack: return Out(Back, time);
    case Ease::InOutBack: return InOut(Back, time);
    }
    return time;
}

Curve Curve::EaseInOut()
{
    return {{{0, 0}, {1, 1}}};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The first key strictly later than `time`, so `span` is above 0 even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Slopes are in value per unit of time, hence `* span`. Keys (0, 0) and (2, 2), both of slope
    // 1, give 0.3125 + 0.1875 = 0.5 at time 0.5: a straight line.
    const float bend = t * (1 - t) * ((1 - t) * from.slope - t * next->slope) * span;
    return std::lerp(from.value, next->value, SmoothStep(t)) + bend;
}
