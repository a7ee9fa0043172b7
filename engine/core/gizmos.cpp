/*
 * Collects coloured segments in a list kept per run, breaking spheres and boxes down into calls of
 * Line. The list grows until Clear. Segments returns a view into it, so a later Line or Clear can
 * leave that view stale.
 */
#include "engine/core/gizmos.hpp"

#include "engine/core/per_run.hpp"

#include <vector>

namespace {

std::vector<Gizmos::Segment>& Drawn()
{
    return PerRun<std::vector<Gizmos::Segment>>();
}

} // namespace

void Gizmos::Line(Vec3 from, Vec3 to, Color color)
{
    Drawn().push_back({from, to, color});
}

void Gizmos::WireSphere(Vec3 center, float radius, Color color)
{
    constexpr int Steps = 32;
    // Three rings, in the XY, YZ and ZX planes; the remainder takes axis 2 back to X.
    for (int axis = 0; axis < 3; ++axis) {
        const auto onRing = [&](int step) {
            const float angle = 2 * Pi * static_cast<float>(step) / Steps;
            Vec3 point = center;
            point[axis] += radius * std::cos(angle);
            point[(axis + 1) % 3] += radius * std::sin(angle);
            return point;
        };
        for (int step = 0; step < Steps; ++step)
            Line(onRing(step), onRing(step + 1), color);
    }
}

void Gizmos::WireBox(Vec3 center, Vec3 size, Color color, Quat rotation)
{
    // A corner's three bits say on which side of each axis it lies; an edge joins corners that differ in one.
    const auto corner = [&](int bits) {
        // Bits 5 (binary 101) become (1, 0, 1), then (0.5, -0.5, 0.5) times the size.
        return center + rotation * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axisBit : {1, 2, 4}) {
            // Starting only from the end whose bit is clear draws each of the 12 edges once.
            if ((bits & axisBit) == 0)
                Line(corner(bits), corner(bits | axisBit), color);
        }
    }
}

std::span<const Gizmos::Segment> Gizmos::Segments()
{
    return Drawn();
}

void Gizmos::Clear()
{
    Drawn().clear();
}
