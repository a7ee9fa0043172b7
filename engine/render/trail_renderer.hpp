#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/drawn.hpp"

#include <span>
#include <vector>

/// A glowing ribbon along the way its object has just come. It narrows and fades towards its tail.
class TrailRenderer : public Drawn<TrailRenderer> {
public:
    struct Point {
        Vec3 position;
        double time = 0;
    };

    /// Spread evenly from head to tail.
    std::vector<Color> colors{Colors::White};
    float width = 0.6f;
    float seconds = 0.5f;

    /// Oldest first; the last is where the object is.
    std::span<const Point> Points() const { return points; }
    /// It also clears by itself when it is switched on and when the object jumps across the world.
    void Clear() { points.clear(); }

private:
    void OnEnabled() override;
    void LateTick() override;

    std::vector<Point> points;
};
