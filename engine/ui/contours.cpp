/*
 * Collects outlines as straight segments and measures signed distances to them. MoveTo, LineTo and
 * the curves move a pen, and everything that is drawn ends up in LineTo, which stores the segment
 * and grows the extent. Distance and winding number are found separately: the nearest segment
 * gives the size, and the winding gives the sign. The grid version does the same in two passes,
 * first over segments and then over rows.
 */
#include "engine/ui/contours.hpp"

void Contours::MoveTo(Vec2 point)
{
    start = pen = point;
}

void Contours::LineTo(Vec2 point)
{
    // A segment without length would divide by zero below.
    if (point == pen)
        return;
    // The first segment starts the box at the pen, so that the default rectangle does not count.
    if (segments.empty())
        extent = {pen, pen};
    extent = {glm::min(extent.min, glm::min(pen, point)), glm::max(extent.max, glm::max(pen, point))};
    // The end's y is stored rather than summed up again, because rounding could make it differ
    // from the start of the next segment, and Winding relies on the two being equal.
    segments.push_back({pen, point - pen, point.y, 1 / SquaredLength(point - pen)});
    pen = point;
}

void Contours::CurveTo(Vec2 control, Vec2 end, int steps)
{
    // Raises a quadratic curve to the same cubic: from (0, 0) by (3, 3) to (6, 0), the controls
    // become (2, 2) and (4, 2).
    CurveTo(Lerp(pen, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end, steps);
}

void Contours::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end, int steps)
{
    // LineTo moves the pen, so the start is kept apart.
    const Vec2 from = pen;
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float s = 1 - t;
        LineTo(s * s * s * from + 3 * s * s * t * firstControl + 3 * s * t * t * secondControl + t * t * t * end);
    }
    // Ends on the given point exactly, so that the next piece joins without a gap. With one step
    // or fewer this is the whole curve.
    LineTo(end);
}

void Contours::Append(const Contours& other, Vec2 scale, Vec2 offset)
{
    // The other must not be this object, as the list grows while the other is read.
    for (const Segment& segment : other.segments) {
        MoveTo(segment.from * scale + offset);
        LineTo(Vec2(segment.from.x + segment.along.x, segment.toY) * scale + offset);
    }
}

int Contours::Winding(const Segment& segment, Vec2 point)
{
    const float x = point.x - segment.from.x;
    const float y = point.y - segment.from.y;
    // A point level with an end counts that end as below it, so a ray through a shared corner
    // crosses one of the two segments, not both or neither.
    const bool startsBelow = segment.from.y <= point.y;
    const bool crossesRow = startsBelow != (segment.toY <= point.y);
    // Counts only crossings to the right of the point. In a counter-clockwise square from 0 to 2,
    // the point (1, 1) gets 1 from the right side and nothing from the left.
    if (!crossesRow || startsBelow != (segment.along.x * y > segment.along.y * x))
        return 0;
    return startsBelow ? 1 : -1;
}

float Contours::SignedDistance(Vec2 point) const
{
    // Distances stay squared until the end, which saves a root for each segment. Without segments
    // the result is a huge positive distance.
    float nearest = std::numeric_limits<float>::max();
    int winding = 0;
    for (const Segment& segment : segments) {
        const float x = point.x - segment.from.x;
        const float y = point.y - segment.from.y;
        const float t = Clamp01((x * segment.along.x + y * segment.along.y) * segment.inverseSquaredLength);
        const float dx = x - segment.along.x * t;
        const float dy = y - segment.along.y * t;
        nearest = std::min(nearest, dx * dx + dy * dy);
        winding += Winding(segment, point);
    }
    return winding == 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

std::vector<float> Contours::SignedDistances(Vec2 origin, float cellSize, glm::ivec2 cells, float reach) const
{
    const auto count = static_cast<std::size_t>(std::max(cells.x, 0)) * static_cast<std::size_t>(std::max(cells.y, 0));
    // Starting at the squared reach is what caps the result; cells deep inside come out as minus
    // the reach.
    std::vector<float> nearest(count, reach * reach);
    const auto middle = [&](int x, int y) { return origin + (Vec2(x, y) + 0.5f) * cellSize; };

    // The cells that a segment can be within reach of lie in its box, grown by the reach.
    for (const Segment& segment : segments) {
        const Vec2 to = segment.from + segment.along;
        // The half accounts for cell middles: with cells of 1, a reach of 1 and a segment from x =
        // 3 to 5, the bounds 1.5 and 5.5 select cells 2 to 5.
        const Vec2 low = (glm::min(segment.from, to) - reach - origin) / cellSize - 0.5f;
        const Vec2 high = (glm::max(segment.from, to) + reach - origin) / cellSize - 0.5f;
        const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(low)), glm::ivec2(0));
        const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(high)), cells - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 from = middle(x, y) - segment.from;
                const float t = Clamp01(glm::dot(from, segment.along) * segment.inverseSquaredLength);
                float& cell = nearest[static_cast<std::size_t>(y) * cells.x + x];
                cell = std::min(cell, SquaredLength(from - segment.along * t));
            }
        }
    }

    // Only the segments that cross a row can change the winding number along it.
    std::vector<const Segment*> crossing;
    for (int y = 0; y < cells.y; ++y) {
        // The same row test as in Winding, on the same y, so no segment that counts is left out.
        const float rowY = middle(0, y).y;
        crossing.clear();
        for (const Segment& segment : segments) {
            if ((segment.from.y <= rowY) != (segment.toY <= rowY))
                crossing.push_back(&segment);
        }
        for (int x = 0; x < cells.x; ++x) {
            int winding = 0;
            for (const Segment* segment : crossing)
                winding += Winding(*segment, middle(x, y));
            float& cell = nearest[static_cast<std::size_t>(y) * cells.x + x];
            cell = winding == 0 ? std::sqrt(cell) : -std::sqrt(cell);
        }
    }
    return nearest;
}
