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
    /// SignedDistance at the middle of each cell of a grid, row by row from `origin` up, with any distance beyond
    /// `reach` given as `reach`. Each segment only visits the cells within reach of it, so this is far cheaper than
    /// asking cell by cell.
    std::vector<float> SignedDistances(Vec2 origin, float cellSize, glm::ivec2 cells, float reach) const;

private:
    struct Segment {
        Vec2 from;
        Vec2 along;
        float toY;
        float inverseSquaredLength;
    };
    /// What the segment adds to the winding number at the point.
    static int Winding(const Segment& segment, Vec2 point);

    std::vector<Segment> segments;
    Rect extent;
    Vec2 start;
    Vec2 pen;
};
