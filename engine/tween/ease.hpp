#pragma once

#include <vector>

/// The standard easing equations. `Back` overshoots by a tenth.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// The progress made at `time`; both run from exactly 0 to exactly 1.
float Evaluate(Ease ease, float time);

/// An authored curve: cubic pieces between keys, level before the first key and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// In order of time.
    std::vector<Key> keys;

    /// From (0, 0) to (1, 1), level at both ends: 3t^2 - 2t^3.
    static Curve EaseInOut();

    /// 0 when there are no keys.
    float Evaluate(float time) const;
};
