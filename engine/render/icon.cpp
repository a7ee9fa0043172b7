/*
 * Draws a model into a small bitmap with a software rasteriser. Project poses, turns and lights
 * the triangles and drops those facing away, Fit scales them to the sample grid, and SampleGrid
 * then fills, outlines and averages the samples down to pixels. The order matters: Fill needs
 * solid triangles before see-through ones, Outline reads the depths that Fill left, and Resolve
 * averages the colours that both have written.
 */
#include "engine/render/icon.hpp"

#include "engine/render/animation_set.hpp"
#include "engine/render/lighting.hpp"

#include <algorithm>

namespace {

/// Samples to a pixel, each way.
constexpr int Oversampling = 2;
/// Shares of the picture's side.
constexpr float Margin = 0.045f;
constexpr float OutlineWidth = 0.02f;
constexpr Vec3 OutlineColor{0.11f, 0.1f, 0.2f};
constexpr float Nothing = std::numeric_limits<float>::infinity();

/// X to the right, Y down and Z away from the eye.
struct Corner {
    Vec3 position;
    Vec4 color;
};
using Triangle = std::array<Corner, 3>;

// Twice the signed area of the three points. With Y down it is positive when they run clockwise on
// screen: (0,0), (1,0), (0,1) gives 1.
float Edge(Vec2 from, Vec2 to, Vec2 point)
{
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The lit triangles that face the eye, the see-through ones last.
std::vector<Triangle> Project(const Model& model, const IconView& view)
{
    std::vector<Mat4> pose(view.pose.begin(), view.pose.end());
    if (pose.empty()) {
        pose.resize(model.Parts().size());
        PoseParts(model, {}, pose);
    }
    const Mat4 turn = glm::mat4_cast(Euler(-view.pitch, 0, 0) * Euler(0, 180 + view.yaw, 0));
    // The normals are turned before lighting, so the sun stays at the viewer's upper left whatever
    // the yaw.
    const Lighting lighting{glm::normalize(Vec3(-0.45f, 0.6f, -0.66f)), Vec3(1.04f)};

    std::vector<Triangle> triangles;
    for (std::size_t part = 0; part < pose.size(); ++part) {
        // The pose is matched to the meshes by index, so it must not hold more matrices than the
        // model has parts.
        const Mesh& mesh = model.Meshes(view.detail)[part];
        const Mat4 matrix = turn * pose[part];
        const auto corner = [&](std::uint32_t index) {
            const MeshVertex& vertex = mesh.vertices[index];
            Vec4 color = ToVector(vertex.color);
            if (!vertex.glows)
                color = glm::min(lighting.Lit(color, Normalized(glm::mat3(matrix) * vertex.normal)), 1.0f);
            return Corner{Vec3(matrix * Vec4(vertex.position, 1)) * Vec3(1, -1, 1), color};
        };
        for (const Mesh::Triangle& indices : mesh.triangles) {
            const Triangle triangle{corner(indices[0]), corner(indices[1]), corner(indices[2])};
            // Edge-on triangles go as well as those facing away, so Fill has a positive area to
            // divide by.
            if (Edge(triangle[0].position, triangle[1].position, triangle[2].position) > 0)
                triangles.push_back(triangle);
        }
    }
    // See-through triangles blend over what is already there, so the solid ones must come first.
    // Within each group the mesh order stays.
    std::stable_partition(triangles.begin(), triangles.end(),
                          [](const Triangle& triangle) { return triangle[0].color.a == 1; });
    return triangles;
}

void Fit(std::vector<Triangle>& triangles, float side)
{
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Corner& corner : triangle)
            bounds.Encapsulate(corner.position);
    }
    // The longer side sets the scale: for a side of 256 and a model 2 wide and 1 tall it is 256 *
    // 0.91 / 2 = 116.48.
    const float scale = side * (1 - 2 * Margin) / std::max(bounds.Size().x, bounds.Size().y);
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle)
            corner.position = (corner.position - bounds.Center()) * scale + side / 2;
    }
}

class SampleGrid {
public:
    explicit SampleGrid(int side) : side(side), samples(static_cast<std::size_t>(side) * side) {}

    void Fill(const Triangle& triangle)
    {
        const auto& [a, b, c] = triangle;
        const float area = Edge(a.position, b.position, c.position);
        const Vec2 low = glm::min(a.position, glm::min(b.position, c.position));
        const Vec2 high = glm::max(a.position, glm::max(b.position, c.position));
        const glm::ivec2 first(std::max(0, ToInt(low.x)), std::max(0, ToInt(low.y)));
        const glm::ivec2 last(std::min(side - 1, ToInt(high.x)), std::min(side - 1, ToInt(high.y)));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                // Each value belongs to the corner opposite its edge. Divided by the area they
                // become the corners' shares, which add up to 1.
                const Vec3 edges(Edge(b.position, c.position, point), Edge(c.position, a.position, point),
                                 Edge(a.position, b.position, point));
                if (edges.x < 0 || edges.y < 0 || edges.z < 0)
                    continue;
                const Vec3 share = edges / area;
                const float depth = glm::dot(share, Vec3(a.position.z, b.position.z, c.position.z));
                Sample& sample = At(x, y);
                // A tie keeps what was drawn first, and a depth that is not a number is skipped
                // too.
                if (!(depth < sample.depth))
                    continue;
                const Vec4 color = a.color * share.x + b.color * share.y + c.color * share.z;
                // The first corner's alpha counts for the whole triangle. At 0.5 over a sample of
                // zeros it leaves half the colour and alpha 0.5.
                sample.color = glm::mix(sample.color, Vec4(Vec3(color), 1), a.color.a);
                // See-through triangles leave no depth, so they neither hide one another nor count
                // as solid.
                if (a.color.a == 1)
                    sample.depth = depth;
            }
        }
    }

    /// Puts a dark rim behind the solid part of the picture.
    void Outline()
    {
        const int reach = std::max(1, RoundToInt(OutlineWidth * static_cast<float>(side)));
        // Staying this far from the border keeps both the neighbours and the rim's disc inside the
        // grid.
        for (int y = reach; y < side - reach; ++y) {
            for (int x = reach; x < side - reach; ++x) {
                if (IsSolid(x, y) &&
                    !(IsSolid(x - 1, y) && IsSolid(x + 1, y) && IsSolid(x, y - 1) && IsSolid(x, y + 1)))
                    DarkenBehind(x, y, reach);
            }
        }
    }

    Bitmap Resolve()
    {
        Bitmap bitmap(side / Oversampling, side / Oversampling);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                Vec4 sum;
                for (int i = 0; i < Oversampling * Oversampling; ++i)
                    sum += At(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling).color;
                // Clear pixels take the outline's colour, so that filtering leaves no fringe.
                const Vec4 color(sum.a > 0 ? Vec3(sum) / sum.a : OutlineColor, sum.a / (Oversampling * Oversampling));
                for (int channel = 0; channel < 4; ++channel)
                    bitmap.At(x, y)[channel] = ToInt<std::uint8_t>(color[channel] * 255 + 0.5f);
            }
        }
        return bitmap;
    }

private:
    struct Sample {
        Vec4 color; ///< Premultiplied.
        float depth = Nothing;
    };

    Sample& At(int x, int y) { return samples[static_cast<std::size_t>(y) * side + x]; }
    bool IsSolid(int x, int y) { return At(x, y).depth != Nothing; }

    void DarkenBehind(int x, int y, int reach)
    {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                Vec4& color = At(x + dx, y + dy).color;
                // Filling just the uncovered share brings alpha to 1, so overlapping discs do not
                // darken twice. Depth is left alone, or the rim would count as solid and grow as
                // the scan goes on.
                if (color.a < 1 && dx * dx + dy * dy <= reach * reach)
                    color += Vec4(OutlineColor, 1) * (1 - color.a);
            }
        }
    }

    int side;
    std::vector<Sample> samples;
};

} // namespace

Bitmap RenderIcon(const Model& model, int size, const IconView& view)
{
    std::vector<Triangle> triangles = Project(model, view);
    Fit(triangles, static_cast<float>(size * Oversampling));

    SampleGrid grid(size * Oversampling);
    for (const Triangle& triangle : triangles)
        grid.Fill(triangle);
    if (view.outlined)
        grid.Outline();
    return grid.Resolve();
}
