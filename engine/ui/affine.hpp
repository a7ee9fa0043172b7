#pragma once

#include "engine/core/math.hpp"

/// A transformation of the plane, given by where it takes the axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// From +X toward +Y.
    static Affine Turn(float degrees, Vec2 center)
    {
        const Vec2 axis(std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians));
        return Affine{axis, {-axis.y, axis.x}, {}}.About(center);
    }

    static Affine Scale(Vec2 factor, Vec2 center = {})
    {
        return Affine{{factor.x, 0}, {0, factor.y}, {}}.About(center);
    }

    Vec2 Along(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 operator()(Vec2 point) const { return origin + Along(point); }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Along(inner.x), Along(inner.y), (*this)(inner.origin)}; }

    /// Negative if it mirrors, 0 if it flattens.
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// Only if it does not flatten.
    Affine Inverse() const
    {
        const Affine linear{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant(), {}};
        return {linear.x, linear.y, -linear.Along(origin)};
    }

    /// The upright rectangle around the transformed one.
    Rect Around(const Rect& rect) const
    {
        const Vec2 center = (*this)(rect.Center());
        const Vec2 half = (glm::abs(x * rect.Width()) + glm::abs(y * rect.Height())) * 0.5f;
        return {center - half, center + half};
    }

private:
    Affine About(Vec2 center) const { return {x, y, center - Along(center)}; }
};
