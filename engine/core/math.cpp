/*
 * Scalar, vector, rotation and box arithmetic on top of glm. Nothing is remembered between calls;
 * SmoothDamp's velocity belongs to the caller, who passes it back at each step. Angles come in and
 * go out in degrees and are turned into radians for the trigonometry.
 */
#include "engine/core/math.hpp"

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float Repeat(float value, float length)
{
    // Rounding down lifts negative values too: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches results that rounding pushes just outside the range.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value. Its tiny lower limit lets two zeros pass the
    // strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float from, float to, float maxStep)
{
    if (std::abs(to - from) <= maxStep)
        return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = Distance(from, to);
    // The test for 0 matters when maxStep is negative and the points coincide, where the division
    // would be 0 / 0.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime)
{
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    // This is the spring's exact solution rather than an approximate step, so a long deltaTime
    // does not make it unstable.
    const float decay = std::exp(-frequency * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + offset * frequency) * deltaTime;
    const Vec3 newOffset = (offset + drift) * decay;
    // An offset that now points the other way has passed the target, so the motion stops there.
    if (glm::dot(offset, newOffset) < 0) {
        velocity = {};
        return to;
    }
    velocity = (velocity - drift * frequency) * decay;
    return to + newOffset;
}

Vec3 Normalized(Vec3 v)
{
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3{};
}

bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
           glm::angleAxis(radians.z, WorldForward);
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The forward axis has y = -sin(pitch), and its level part is cos(pitch). A pitch of 30 gives
    // y = -0.5 and level 0.866, and atan2 returns 30.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: give it all to the yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const auto wrap = [](float angle) {
        const float degrees = Repeat(angle * RadiansToDegrees, 360);
        // A tiny negative angle wraps to almost 360; it is reported as 0.
        return degrees > 359.9999f ? 0 : degrees;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when forward is parallel to up. Then a world axis not close to
    // forward is flattened onto the plane across it, to serve as right.
    if (x == Vec3{})
        x = Normalized(std::abs(z.x) < 0.9f ? WorldRight - z * z.x : WorldForward - z * z.z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; taking |w| picks the shorter turn, 0 to
    // 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

bool Bounds::Contains(Vec3 point) const
{
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const
{
    // Edges count as inside, so boxes that only touch do intersect.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // The extreme limits of an empty box would overflow in the arithmetic below.
    if (IsEmpty())
        return *this;
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Extents();
    // Absolute columns give the farthest reach along each axis: half sizes (1, 2, 3) turned 90
    // degrees about Y become (3, 2, 1).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

void Bounds::Encapsulate(Vec3 point)
{
    Encapsulate(Bounds{point, point});
}

void Bounds::Encapsulate(const Bounds& other)
{
    // An empty box starts with its limits reversed at the extremes, so the first box added
    // replaces them, and adding an empty one changes nothing.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}
