#pragma once

#include <cstdint>

/// The frame clocks, in seconds since the run began. They stand still within a frame. Game time follows the time
/// scale, so a pause stops it; real time does not.
class Time {
public:
    static float Delta() { return clocks.delta; }
    static float RealDelta() { return clocks.realDelta; }
    static double Now() { return clocks.now; }
    static double RealNow() { return clocks.realNow; }
    /// 0 during start-up, 1 in the first frame.
    static std::int64_t Frame() { return clocks.frame; }

    static float Scale() { return clocks.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { clocks.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct Clocks {
        float delta;
        float realDelta;
        double now;
        double realNow;
        std::int64_t frame;
        float scale;
    };

    static void Reset() { clocks = {0, 0, 0, 0, 0, 1}; }

    static void Advance(double realSeconds, double unscaledGameSeconds)
    {
        const double gameSeconds = unscaledGameSeconds * clocks.scale;
        clocks.delta = static_cast<float>(gameSeconds);
        clocks.realDelta = static_cast<float>(realSeconds);
        clocks.now += gameSeconds;
        clocks.realNow += realSeconds;
        ++clocks.frame;
    }

    static inline Clocks clocks;
};
