/*
 * Builds primitives in a unit cube about the origin, then fits them to a shape and writes them
 * into a mesh. Solid::Of picks the number of sides, has UnitSolid make points and faces, splits
 * shared points where flat shading is wanted, and applies taper and size last. Boxes and wedges
 * list faces in either direction and have them turned outward; Lathe sweeps a profile instead,
 * whose order alone decides which way the faces look. AppendTo finds the normals only after the
 * matrix, from the faces around each point.
 */
#include "engine/render/solid.hpp"

#include "engine/render/model_shape.hpp"

#include <numeric>

namespace {

using Face = std::vector<std::uint32_t>;
/// Radius and height of each ring, from the bottom up along the outside.
using Profile = std::vector<Vec2>;

/// A shape with no more sides than this is meant to be a prism or a pyramid.
constexpr int MostAngularSides = 4;
/// One with no more than this was made coarse on purpose.
constexpr int MostCoarseSides = 6;
/// Below this fineness a bevel is too small to see.
constexpr float LeastBevelFineness = 0.6f;

/// As long as twice the face's area.
template <typename PointOf>
Vec3 FaceNormal(const Face& face, PointOf pointOf)
{
    Vec3 sum;
    for (std::size_t i = 2; i < face.size(); ++i)
        sum += glm::cross(pointOf(face[i - 1]) - pointOf(face[0]), pointOf(face[i]) - pointOf(face[0]));
    return sum;
}

/// For a convex solid, whose faces can then be listed either way round.
void TurnFacesOutward(Solid& solid)
{
    // The mean of the points lies inside a convex solid, so a normal that points towards it marks
    // a face listed backwards.
    const Vec3 inside =
        std::accumulate(solid.points.begin(), solid.points.end(), Vec3()) / static_cast<float>(solid.points.size());
    for (Face& face : solid.faces) {
        const Vec3 normal = FaceNormal(face, [&](std::uint32_t i) { return solid.points[i]; });
        if (glm::dot(normal, solid.points[face[0]] - inside) < 0)
            std::ranges::reverse(face);
    }
}

// Gives each face its own copy of its points, so that no normal is blended across an edge. The 8
// points of a box become 24.
void Facet(Solid& solid)
{
    std::vector<Vec3> points;
    for (Face& face : solid.faces) {
        for (std::uint32_t& corner : face) {
            points.push_back(solid.points[corner]);
            corner = points.size() - 1;
        }
    }
    solid.points = std::move(points);
}

/// Bits 0, 1 and 2 of the number choose the side in X, Y and Z.
Vec3 CubeCorner(std::uint32_t corner)
{
    // Corner 5 is binary 101, hence (0.5, -0.5, 0.5).
    return Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
}

/// The corners around one side of a cube.
Face CubeSide(int axis, std::uint32_t side)
{
    // Axis 1, side 1 gives 2, 6, 7, 3: the four corners with bit 1 set, in order around the side.
    const std::uint32_t base = side << axis;
    const std::uint32_t u = 1 << (axis + 1) % 3;
    const std::uint32_t v = 1 << (axis + 2) % 3;
    return {base, base | u, base | u | v, base | v};
}

Solid Box()
{
    Solid solid;
    for (std::uint32_t corner = 0; corner < 8; ++corner)
        solid.points.push_back(CubeCorner(corner));
    for (int axis = 0; axis < 3; ++axis)
        solid.faces.insert(solid.faces.end(), {CubeSide(axis, 0), CubeSide(axis, 1)});
    TurnFacesOutward(solid);
    Facet(solid);
    return solid;
}

/// Each corner of the cube becomes three points, one on each side that meets there.
Solid RoundedBox(Vec3 bevel)
{
    Solid solid;
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 inset = bevel;
            inset[axis] = 0;
            // Point corner * 3 + axis stays on the cube's side along its own axis and moves in
            // along the other two. With a bevel of 0.1, corner 7 on axis 0 lies at (0.5, 0.4,
            // 0.4).
            solid.points.push_back(CubeCorner(corner) * (1.0f - 2.0f * inset));

            const std::uint32_t across = corner | 1 << axis;
            const std::uint32_t u = (axis + 1) % 3;
            const std::uint32_t v = (axis + 2) % 3;
            // True only from the lower end of an edge, so each of the 12 edges gets one strip.
            if (across != corner)
                solid.faces.push_back({corner * 3 + u, corner * 3 + v, across * 3 + v, across * 3 + u});
        }
        solid.faces.push_back({corner * 3, corner * 3 + 1, corner * 3 + 2});
    }
    for (int side = 0; side < 6; ++side) {
        for (std::uint32_t& corner : solid.faces.emplace_back(CubeSide(side / 2, side % 2)))
            corner = corner * 3 + side / 2;
    }
    TurnFacesOutward(solid);
    return solid;
}

// Leaves out corners 6 and 7, so the top slopes from full height at -Z down to nothing at +Z.
Solid Wedge()
{
    Solid solid;
    for (std::uint32_t corner = 0; corner < 6; ++corner)
        solid.points.push_back(CubeCorner(corner));
    solid.faces = {{0, 1, 3, 2}, {0, 1, 5, 4}, {2, 3, 5, 4}, {0, 2, 4}, {1, 3, 5}};
    TurnFacesOutward(solid);
    Facet(solid);
    return solid;
}

Solid Quad()
{
    return {{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, {{0, 1, 2, 3}}};
}

/// The point for each side, which is the same one where the radius is 0.
Face AddRing(Solid& solid, Vec2 ring, int sides)
{
    // Four sides make the square that fills the cube.
    const float radius = sides == 4 ? ring.x * std::numbers::sqrt2_v<float> : ring.x;
    // Half a step turns the corners to the diagonals: a radius of 0.5 becomes 0.707, and at 45
    // degrees that is 0.5 in both X and Z.
    const float start = sides == 4 ? 0.5f : 0;
    Face points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * (static_cast<float>(i) + start) / static_cast<float>(sides);
        if (i == 0 || radius != 0)
            solid.points.emplace_back(radius * std::sin(angle), ring.y, radius * std::cos(angle));
        points.push_back(solid.points.size() - 1);
    }
    return points;
}

// Joins neighbouring rings with quads. A ring equal to the first reuses its points, which closes a
// torus without a seam.
Solid Lathe(const Profile& profile, int sides)
{
    Solid solid;
    const Face first = AddRing(solid, profile.front(), sides);
    Face below = first;
    for (std::size_t ring = 1; ring < profile.size(); ++ring) {
        const Face above = profile[ring] == profile.front() ? first : AddRing(solid, profile[ring], sides);
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            Face& face = solid.faces.emplace_back(Face{below[i], below[next], above[next], above[i]});
            // At a pole two corners are the same point; dropping one leaves a triangle.
            face.erase(std::unique(face.begin(), face.end()), face.end());
        }
        below = above;
    }
    return solid;
}

// The lid has a ring of its own, so the rim stays sharp against the wall. It faces down below
// height 0 and up otherwise.
Solid WithLid(Solid solid, float height, int sides)
{
    Face lid = AddRing(solid, {0.5f, height}, sides);
    if (height < 0)
        std::ranges::reverse(lid);
    solid.faces.push_back(std::move(lid));
    return solid;
}

/// Appends part of an ellipse, both ends included; -90 degrees is its bottom and 90 its top.
void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const float degrees = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        const float radians = degrees * DegreesToRadians;
        // The cosine of 90 degrees is not quite 0 in floats, and AddRing merges a ring into one
        // point only at exactly 0.
        const bool atPole = Approximately(std::abs(degrees), 90);
        profile.push_back(center + radii * Vec2(atPole ? 0 : std::cos(radians), std::sin(radians)));
    }
}

Solid Sphere(int sides)
{
    const int stacks = std::max(2, (sides + 1) / 2);
    // With no ring on the equator, the two next to it are widened to give the full size.
    const float widest = stacks % 2 == 0 ? 1 : std::cos(Pi / 2 / static_cast<float>(stacks));
    Profile profile;
    AddArc(profile, {}, {0.5f / widest, 0.5f}, -90, 90, stacks);
    return Lathe(profile, sides);
}

Solid Dome(int sides)
{
    Profile profile;
    AddArc(profile, {0, -0.5f}, {0.5f, 1}, 0, 90, std::max(2, (sides + 2) / 4));
    return WithLid(Lathe(profile, sides), -0.5f, sides);
}

Solid Capsule(Vec3 size, int sides)
{
    // A share of the height, chosen so that the caps are round once sized: for (1, 2, 1) it is
    // 0.25, which becomes 0.5, the same as the radius. The limit keeps the two arcs from meeting.
    const float cap = std::min(0.49f, 0.5f * std::min(size.x, size.z) / size.y);
    const int steps = std::max(2, (sides + 2) / 4);
    Profile profile;
    AddArc(profile, {0, cap - 0.5f}, {0.5f, cap}, -90, 0, steps);
    AddArc(profile, {0, 0.5f - cap}, {0.5f, cap}, 0, 90, steps);
    return Lathe(profile, sides);
}

Solid Torus(Vec3 size, int sides)
{
    // The limit keeps a hole open in the middle, of radius 0.02 at the least.
    const float tube = std::min(0.24f, 0.5f * size.y / std::min(size.x, size.z));
    Profile profile;
    AddArc(profile, {0.5f - tube, 0}, {tube, 0.5f}, 0, 360, std::clamp(sides / 2, 4, 6));
    // Rounding puts 360 degrees slightly off 0, and Lathe closes the loop only on an exact match.
    profile.back() = profile.front();
    return Lathe(profile, sides);
}

Solid Disc(int sides)
{
    return WithLid({}, 0, sides);
}

Solid UnitSolid(const ModelShape& shape, int sides, float fineness)
{
    using enum ModelShape::Kind;
    // The floor keeps the divisions by size below finite when a side is 0.
    const Vec3 size = glm::max(glm::abs(shape.size), 1e-4f);
    const float bevel = shape.bevel.value_or(std::min({size.x, size.y, size.z}) / 5);
    switch (shape.kind) {
    // The enumerators hide the functions of the same names, hence the leading colons.
    case Box: return ::Box();
    case RoundedBox: return fineness < LeastBevelFineness ? ::Box() : ::RoundedBox(glm::min(bevel / size, 0.49f));
    case Wedge: return ::Wedge();
    case Sphere: return ::Sphere(sides);
    case Dome: return ::Dome(sides);
    case Cylinder: return WithLid(WithLid(Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, sides), -0.5f, sides), 0.5f, sides);
    case Cone: return WithLid(Lathe({{0.5f, -0.5f}, {0, 0.5f}}, sides), -0.5f, sides);
    case Capsule: return ::Capsule(size, sides);
    case Torus: return ::Torus(size, sides);
    case Disc: return ::Disc(sides);
    case Quad: return ::Quad();
    case Model: break;
    }
    return {};
}

// Eight sides at fineness 0.5 would be 4, but 5 is the least for a round shape, as AddRing treats
// 4 as a square.
int SidesAt(const ModelShape& shape, float fineness)
{
    if (shape.sides <= MostAngularSides || (fineness > 1 && (shape.faceted || shape.sides <= MostCoarseSides)))
        return shape.sides;
    return std::max(MostAngularSides + 1, RoundToInt(static_cast<float>(shape.sides) * fineness));
}

} // namespace

Solid Solid::Of(const ModelShape& shape, float fineness)
{
    Solid solid = UnitSolid(shape, SidesAt(shape, fineness), fineness);
    if (shape.faceted || shape.sides <= MostAngularSides)
        Facet(solid);
    for (Vec3& point : solid.points) {
        // With a taper of 0.5 the width is 1 at the bottom, 0.75 halfway and 0.5 at the top.
        const float width = Lerp(1.0f, shape.taper, point.y + 0.5f);
        point *= Vec3(width, 1, width) * glm::abs(shape.size);
    }
    return solid;
}

void Solid::AppendTo(Mesh& mesh, const Mat4& matrix, const MeshVertex& paint) const
{
    const std::uint32_t base = mesh.vertices.size();
    for (const Vec3& point : points)
        mesh.vertices.push_back({matrix * Vec4(point, 1), {}, paint.color, paint.glows});
    // Taken after the last push_back, which could have moved the vertices.
    MeshVertex* const added = mesh.vertices.data() + base;

    // A mirroring matrix reverses the winding, so each face is turned back before its normal is
    // found.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (Face face : faces) {
        if (mirrored)
            std::ranges::reverse(face);
        const Vec3 normal = FaceNormal(face, [&](std::uint32_t i) { return added[i].position; });
        // Not yet of unit length, so larger faces weigh more in the blend.
        for (const std::uint32_t corner : face)
            added[corner].normal += normal;
        for (std::size_t i = 2; i < face.size(); ++i)
            mesh.triangles.push_back(Mesh::Triangle(face[0], face[i - 1], face[i]) + base);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float length = Length(added[i].normal);
        added[i].normal = length > 0 ? added[i].normal / length : WorldUp;
    }
}
