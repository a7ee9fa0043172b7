#include "engine/ui/contours.hpp"

void Contours::MoveTo(Vec2 point)
{
    start = pen = point;
}

void Contours::LineTo(Vec2 point)
{
    if (point == pen)
        return;
    if (segments.empty())
        extent = {pen, pen};
    extent = {glm::min(extent.min, glm::min(pen, point)), glm::max(extent.max, glm::max(pen, point))};
    segments.push_back({pen, point - pen, point.y, 1 / SquaredLength(point - pen)});
    pen = point;
}

void Contours::CurveTo(Vec2 control, Vec2 end, int steps)
{
    CurveTo(Lerp(pen, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end, steps);
}

void Contours::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end, int steps)
{
    const Vec2 from = pen;
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float s = 1 - t;
        LineTo(s * s * s * from + 3 * s * s * t * firstControl + 3 * s * t * t * secondControl + t * t * t * end);
    }
    LineTo(end);
}

void Contours::Append(const Contours& other, Vec2 scale, Vec2 offset)
{
    for (const Segment& segment : other.segments) {
        MoveTo(segment.from * scale + offset);
        LineTo(Vec2(segment.from.x + segment.along.x, segment.toY) * scale + offset);
    }
}

float Contours::SignedDistance(Vec2 point) const
{
    float nearest = std::numeric_limits<float>::max();
    int winding = 0;
    for (const Segment& segment : segments) {
        const float x = point.x - segment.from.x;
        const float y = point.y - segment.from.y;
        const float t = Clamp01((x * segment.along.x + y * segment.along.y) * segment.inverseSquaredLength);
        const float dx = x - segment.along.x * t;
        const float dy = y - segment.along.y * t;
        nearest = std::min(nearest, dx * dx + dy * dy);

        const bool startsBelow = segment.from.y <= point.y;
        const bool crossesRow = startsBelow != (segment.toY <= point.y);
        if (crossesRow && startsBelow == (segment.along.x * y > segment.along.y * x))
            winding += startsBelow ? 1 : -1;
    }
    return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}
