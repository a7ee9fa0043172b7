#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

// Space is left-handed: X right, Y up, Z forward. Angles are in degrees. Vectors start as zero, rotations and
// matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};

/// The one way from floating point to an integer: truncates, saturates at the ends of the range, and takes NaN as 0.
template <std::integral Integer = int>
constexpr Integer ToInt(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value > static_cast<double>(Limits::min()))
        return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}

inline int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// t is clamped to 0..1.
template <typename T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where the value lies between the two ends, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// t * t * (3 - 2t), with t clamped to 0..1.
float SmoothStep(float t);
/// The value wrapped into 0..length.
float Repeat(float value, float length);
/// The shortest signed turn from one heading to another, -180..180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that takes about smoothTime seconds to arrive and never overshoots.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

inline float Length(Vec2 v)
{
    return glm::length(v);
}
inline float Length(Vec3 v)
{
    return glm::length(v);
}
inline float SquaredLength(Vec2 v)
{
    return glm::dot(v, v);
}
inline float SquaredLength(Vec3 v)
{
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b)
{
    return glm::length(a - b);
}
/// The vector without its height.
constexpr Vec3 Flat(Vec3 v)
{
    return {v.x, 0, v.z};
}
inline float FlatDistance(Vec3 a, Vec3 b)
{
    return Length(Flat(a - b));
}
/// Zero for a vector of length 1e-5 or less.
Vec3 Normalized(Vec3 v);
bool IsFinite(Vec3 v);

/// Applied about Z, then X, then Y. A positive yaw (Y) turns right, a positive pitch (X) looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler(Vec3{x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z onto `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
/// The short way round; t is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);

struct Ray {
    Vec3 origin;
    Vec3 direction = WorldForward; ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. The default one is empty and grows to hold what is added to it.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    /// The axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
};

/// A rectangle with its origin at the bottom left.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};
