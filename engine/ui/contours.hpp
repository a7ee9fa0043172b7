#pragma once

#include "engine/core/math.hpp"

#include <vector>

/// Lines and curves, flattened to segments: the shape of a glyph or of a layer of a picture.
class Contours {
public:
    void MoveTo(Vec2 point);
    void LineTo(Vec2 point);
    void CurveTo(Vec2 control, Vec2 end, int steps);
    void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end, int steps);
    void Close() { LineTo(start); }
    /// Adds the other's segments, scaled and then moved.
    void Append(const Contours& other, Vec2 scale, Vec2 offset);

    bool IsEmpty() const { return segments.empty(); }
    const Rect& Extent() const { return extent; }
    /// To the nearest segment; negative inside, by the non-zero winding rule.
    float SignedDistance(Vec2 point) const;

private:
    struct Segment {
        Vec2 from;
        Vec2 along;
        float toY;
        float inverseSquaredLength;
    };

    std::vector<Segment> segments;
    Rect extent;
    Vec2 start;
    Vec2 pen;
};
