/*
 * Builds a piece of the map from models, most of it in one Scenery on the root, with separate
 * objects for animated models and colliders. Paint is the base of Tile, and Place that of
 * PlaceLandmarks and Scatter. Scatter tests its spots against the clearings gathered so far. All
 * random values come from one sequence of dice, so an added, dropped or reordered roll changes
 * everything rolled after it.
 */
#include "scene/world/landscaper.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/model.hpp"
#include "engine/render/scenery.hpp"

namespace {

// Multiplied by the coat's number: Ground lies at 0, Edging at 0.012, Paint at 0.024 and Marking
// at 0.036.
constexpr float CoatThickness = 0.012f;
/// Neighbouring tiles overlap by this much, or rounding would leave pinholes between them.
constexpr float Seam = 0.004f;
constexpr float SegmentLength = 4;
constexpr int TriesForAClearSpot = 4;

Vec3 OnGround(Vec2 point, float height = 0)
{
    return {point.x, height, point.y};
}

// Never 0, as callers divide by it. A length of 9 in pieces of 4 gives 2, and a length of 1 still
// gives 1.
int PiecesIn(float length, float pieceLength)
{
    return std::max(1, RoundToInt(length / pieceLength));
}

} // namespace

// The root must be set before the scenery that is added to it. Another name means another seed,
// and so another scattering.
Landscaper::Landscaper(const std::string& name) : root(Object::Create(name)), scenery(root.Add<Scenery>())
{
    std::seed_seq seed(name.begin(), name.end());
    dice.seed(seed);
}

void Landscaper::Paint(Rect area, Material material, Coat coat)
{
    const Vec3 center = OnGround(area.Center(), CoatThickness * static_cast<float>(coat));
    scenery.Add(Model::Get("land_tile"), center, 0, OnGround(area.Size() + Seam, 1), material);
}

void Landscaper::Tile(Rect area, Landscape::Chequer colors, Vec2 tileSize, Coat coat)
{
    const glm::ivec2 count(PiecesIn(area.Width(), tileSize.x), PiecesIn(area.Height(), tileSize.y));
    // The tiles are stretched or shrunk to fill the area exactly.
    const Vec2 size = area.Size() / Vec2(count);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = area.min + size * Vec2(column, row);
            Paint({corner, corner + size}, {(row + column) % 2 == 0 ? colors.light : colors.dark}, coat);
        }
    }
}

void Landscaper::Line(const Model& segment, Vec2 from, Vec2 to)
{
    const int count = PiecesIn(Length(to - from), SegmentLength);
    const Vec2 step = (to - from) / static_cast<float>(count);
    // The angle from +Z towards +X, as the segments are long in Z: a step along +X gives 90.
    const float yaw = std::atan2(step.x, step.y) * RadiansToDegrees;
    for (int i = 0; i < count; ++i)
        scenery.Add(segment, OnGround(from + step * (static_cast<float>(i) + 0.5f)), yaw,
                    {1, 1, Length(step) / SegmentLength});
}

void Landscaper::Place(const Landscape::Prop& prop, Vec2 point, float yaw, float scale)
{
    // An animated model gets an object of its own. This branch rolls no dice and leaves the prop's
    // colour unused.
    if (prop.model->Animation()) {
        Object& moving = prop.model->Instantiate(&root, prop.model->Name());
        moving.SetLocalPosition(OnGround(point));
        moving.SetLocalRotation(Euler(0, yaw, 0));
        moving.SetLocalScale(scale);
    } else {
        // Each at a height of its own, as flat ones may overlap.
        scenery.Add(*prop.model, OnGround(point, Roll(0, CoatThickness / 2)), yaw, Vec3(scale), {prop.color});
    }

    if (prop.solidRadius > 0) {
        const float height = prop.model->LocalBounds().max.y * scale;
        // The centre is at half the height, which puts the foot of the cylinder on the ground.
        auto& collider = root.CreateChild(prop.model->Name(), OnGround(point, height / 2)).Add<CylinderCollider>();
        collider.radius = prop.solidRadius * scale;
        collider.height = height;
        KeepClear(Grown({point, point}, collider.radius));
        const Vec3 size = prop.model->LocalBounds().Size() * scale;
        scenery.Add(Model::Get("land_shadow"), OnGround(point), yaw, {size.x, 1, size.z});
    }
}

void Landscaper::PlaceLandmarks(std::span<const Landscape::Landmark> landmarks, float originZ)
{
    for (const Landscape::Landmark& landmark : landmarks) {
        const Vec2 point = landmark.position + Vec2(0, originZ);
        Place(landmark.prop, point, landmark.yaw, landmark.scale);
        const Vec3 extents = landmark.prop.model->LocalBounds().Extents() * landmark.scale;
        // Landmarks are not tested against clearings themselves. The margin is the mean of the X
        // and Z extents: 2 and 4 give 3 m each way.
        KeepClear(Grown({point, point}, (extents.x + extents.z) / 2));
    }
}

void Landscaper::Scatter(const Landscape::Scatter& scatter, Rect strip, Along direction)
{
    // One to each stretch of the strip, which spreads them evenly without lining them up.
    const int along = static_cast<int>(direction);
    const int count = PiecesIn(strip.Size()[along], scatter.spacing);
    const Vec3 extents = scatter.prop.model->LocalBounds().Extents();
    for (int i = 0; i < count; ++i) {
        const float scale = Roll(scatter.scales[0], scatter.scales[1]);
        const float radius = scale * (scatter.prop.solidRadius > 0 ? scatter.prop.solidRadius : extents.x / 2);
        for (int attempt = 0; attempt < TriesForAClearSpot; ++attempt) {
            // Braces fix the order of the two rolls; in parentheses it would be up to the
            // compiler.
            Vec2 share{Roll(0, 1), Roll(0, 1)};
            // Keeps to the middle 80% of the stretch. With 4 stretches in 20 m, a roll of 0.5 in
            // the second gives (1 + 0.5) / 4, or 7.5 m.
            share[along] = (static_cast<float>(i) + Lerp(0.1f, 0.9f, share[along])) / static_cast<float>(count);
            const Vec2 point = strip.min + strip.Size() * share;
            if (IsClear(point, radius)) {
                // The yaw is rolled even when the scatter has a fixed one, because the argument is
                // evaluated anyway.
                Place(scatter.prop, point, scatter.yaw.value_or(Roll(0, 360)), scale);
                break;
            }
        }
    }
}

float Landscaper::Roll(float least, float most)
{
    // The upper 24 of 32 bits fit a float exactly, and dividing by 2^24 keeps the share below 1.
    return Lerp(least, most, static_cast<float>(dice() >> 8) / (1 << 24));
}

bool Landscaper::IsClear(Vec2 point, float radius) const
{
    return std::ranges::none_of(clearings, [&](Rect area) { return Grown(area, radius).Contains(point); });
}
