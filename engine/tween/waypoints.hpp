#pragma once

#include "engine/tween/tweens.hpp"

// The turning points of a punch and of a shake. Both lists begin and end with zero.
std::vector<Vec3> PunchOffsets(Vec3 amount, float seconds, Tweens::Springiness springiness);
std::vector<Vec3> ShakeOffsets(Vec3 strength, float seconds, Tweens::Jitter jitter);

/// Gives each swing between two turning points an equal share of the progress, and slows down at each point.
Vec3 SwingThrough(std::span<const Vec3> turningPoints, float progress);

/// A Catmull-Rom curve through one or more points.
class SmoothPath {
public:
    explicit SmoothPath(std::span<const Vec3> points);

    /// `progress` is a share of the curve's length.
    Vec3 PointAt(float progress) const;

private:
    struct Sample {
        Vec3 point;
        float distance = 0;
    };

    std::vector<Sample> samples;
};
