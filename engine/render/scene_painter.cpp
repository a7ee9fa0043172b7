/*
 * Turns the live scene into a Picture: world-space vertices, already lit and coloured, and a list
 * of indices for each layer. Paint sets the light and haze, builds the view from them, then
 * gathers what the camera can see, sorts it and paints it, followed by shadows, trails, sky and
 * gizmos. These steps share the picture, the view and the lighting, so their order matters both
 * for correct input and for blending. The Picture returned is refilled by the next call.
 */
#include "engine/render/scene_painter.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/model_shape.hpp"
#include "engine/render/sky.hpp"
#include "engine/render/trail_renderer.hpp"

namespace {

// The least share of the screen's height that a model's diagonal takes up at each level of detail.
constexpr float CloseUpShare = 0.26f;
// The shares must go down from one constant to the next, since DetailFor stops at the first that
// is passed.
constexpr float AuthoredShare = 0.14f;
// Shadows above this share get a soft rim as well.
constexpr float FarShare = 0.06f;
// Models and shadows below this share are left out altogether.
constexpr float VisibleShare = 0.012f;
/// Only figures are refined in a close-up: anything with a longer diagonal, in metres, is always large on screen.
constexpr float LargestFigure = 6;

/// Scenery lower than this, in metres, never hides much.
constexpr float LeastObstacleHeight = 2.2f;
// Multiplies the material's alpha, which also moves the model from the solid layer to the
// see-through one.
constexpr float ObstacleOpacity = 0.2f;

/// How much of the daylight is left under a black sun.
constexpr float LeastLight = 0.2f;

// Keeps the shadow from vanishing into the ground it lies on in the depth test.
constexpr float ShadowLift = 0.07f;
constexpr Vec4 ShadowColor{0.05f, 0.07f, 0.2f, 0.3f};
/// At this height a shadow has shrunk to half.
constexpr float ShadowHalvingHeight = 5;

/// Metres. Gizmos show through everything, so those of the whole world would bury the view.
constexpr float GizmoRange = 50;

Detail DetailFor(float screenShare, float diagonal)
{
    if (screenShare > CloseUpShare && diagonal < LargestFigure)
        return Detail::CloseUp;
    if (screenShare > AuthoredShare)
        return Detail::Authored;
    return screenShare > FarShare ? Detail::Far : Detail::Distant;
}

/// A point of the unit circle on the ground.
Vec3 Around(std::uint32_t step, std::uint32_t steps)
{
    // Step 0 points along +Z and a quarter of the way round along +X.
    const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::sin(angle), 0, std::cos(angle)};
}

Color ColorAlong(const std::vector<Color>& colors, float share)
{
    // Also keeps the size() - 2 below from wrapping round.
    if (colors.size() < 2)
        return colors.empty() ? Colors::White : colors.front();
    const float place = share * static_cast<float>(colors.size() - 1);
    // With three colours, a share of 0.75 falls halfway between the second and the third. A share
    // of 1 would point past the last pair, so the index is held back and the blend runs to its
    // end.
    const auto index = std::min(ToInt<std::size_t>(place), colors.size() - 2);
    return Lerp(colors[index], colors[index + 1], place - static_cast<float>(index));
}

} // namespace

const Picture& ScenePainter::Paint(const Camera& camera)
{
    picture.vertices.clear();
    for (auto& indices : picture.indices)
        indices.clear();
    const Sky* sky = Sky::First();
    // Comes before the view, which is built with the hazeEnd set here.
    SetUpLightAndHaze(camera, sky);
    view.emplace(camera, picture.hazeEnd);

    // Near to far, so that the depth test spares most hidden pixels. Reversed, that is the order for blending.
    Gather();
    std::ranges::sort(items, {}, &Item::distance);
    for (const Item& item : items)
        PaintItem(item);
    for (const BlobShadow* shadow : BlobShadow::Live())
        PaintShadow(*shadow);
    // Turns near-to-far into far-to-near. The shadows, added last, now come first and lie beneath
    // other see-through things, and the trails added below are drawn over them all. Each triangle
    // keeps its three corners, though in reverse, which does no harm with face culling off.
    std::ranges::reverse(picture.indices[Picture::SeeThrough]);

    for (const TrailRenderer* trail : TrailRenderer::Live())
        PaintTrail(*trail);
    if (sky)
        PaintSky(*sky);
    PaintGizmos();
    return picture;
}

void ScenePainter::SetUpLightAndHaze(const Camera& camera, const Sky* sky)
{
    // Cleared first, so that a scene without a sun does not keep the last one's light.
    lighting = {};
    if (const Light* sun = Light::First())
        lighting = {-sun->Owner().Forward(), ToVector(Lerp(sun->color, Colors::White, LeastLight))};

    // Tinted just as PaintSky tints the horizon, so that hazed things, the background and the foot
    // of the sky match.
    picture.hazeColor = Vec3(ToVector(sky ? sky->horizon : Colors::Gray)) * lighting.tint;
    // Without a sky the haze starts only at the far plane, so nothing nearer is hazed.
    picture.hazeStart = sky ? sky->hazeStart : camera.farClip;
    // The gap of at least 1 matters to PictureDrawer, which divides by it.
    picture.hazeEnd = std::max(sky ? sky->hazeEnd : 0, picture.hazeStart + 1);
}

void ScenePainter::Gather()
{
    items.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!renderer->model || renderer->material.color.a <= 0)
            continue;
        const Bounds rest = renderer->WorldBounds();
        // Limbs swing out of the box that holds the model at rest.
        const Bounds reach =
            renderer->animator ? Bounds::Around(rest.Center(), Vec3(Length(rest.Size()) * 1.3f)) : rest;
        // Only the view test uses the wider box. Distance and detail go by the box at rest, so
        // they do not flicker as the limbs move.
        if (!view->Touches(reach) || Distance(rest.Center(), view->Eye()) > renderer->drawDistance)
            continue;
        // The item points to the owner's matrix and does not copy it, so items hold good only
        // while this frame is being painted.
        Item item{renderer->model, &renderer->Owner().WorldMatrix(), renderer->material, renderer->animator};
        if (renderer->fadesWhenInTheWay && view->IsBlockedBy(rest))
            item.material.color.a *= ObstacleOpacity;
        Offer(item, rest);
    }
    for (const Scenery* scenery : Scenery::Live()) {
        // One test on the chunk's box can spare the tests on all its pieces.
        for (const Scenery::Chunk& chunk : scenery->Chunks()) {
            if (view->Touches(chunk.bounds))
                Gather(chunk);
        }
    }
}

void ScenePainter::Gather(const Scenery::Chunk& chunk)
{
    for (const Scenery::Piece& piece : chunk.pieces) {
        if (!view->Touches(piece.bounds))
            continue;
        Item item{piece.model, &piece.matrix, piece.material};
        if (piece.bounds.Size().y > LeastObstacleHeight && view->IsBlockedBy(piece.bounds))
            item.material.color.a *= ObstacleOpacity;
        Offer(item, piece.bounds);
    }
}

// Works out the distance for sorting and the level of detail, and drops what is too small to
// matter: on a screen 1000 pixels high, anything under 12 pixels.
void ScenePainter::Offer(Item item, const Bounds& bounds)
{
    const float diagonal = Length(bounds.Size());
    const float share = view->ScreenShare(diagonal, bounds.Center());
    item.distance = Distance(bounds.Center(), view->Eye());
    item.detail = DetailFor(share, diagonal);
    if (share >= VisibleShare)
        items.push_back(item);
}

void ScenePainter::PaintItem(const Item& item, bool asBackdrop)
{
    const std::span<const Mesh> meshes = item.model->Meshes(item.detail);
    if (item.animator) {
        pose.resize(meshes.size());
        item.animator->Pose(pose);
    }
    // Meshes and parts share their indices. An animated model places each part by its pose; one
    // without an animator uses the item's matrix for all of them and skips the hidden parts.
    for (std::size_t part = 0; part < meshes.size(); ++part) {
        if (item.animator)
            PaintMesh(meshes[part], *item.matrix * pose[part], item.material, asBackdrop);
        else if (!item.model->Parts()[part].hidden)
            PaintMesh(meshes[part], *item.matrix, item.material, asBackdrop);
    }
}

void ScenePainter::PaintMesh(const Mesh& mesh, const Mat4& matrix, const Material& material, bool asBackdrop)
{
    const glm::mat3 axes(matrix);
    // Negative when the matrix mirrors, which also reverses the winding of the triangles.
    const float handedness = glm::determinant(axes);
    // A matrix that flattens the mesh has no inverse for the normals below. This also catches NaN
    // and infinity.
    if (!std::isnormal(handedness))
        return;
    // The inverse transpose keeps normals at right angles to their faces when the scale is uneven.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    const Vec3 origin = matrix[3];
    const Vec4 tint = ToVector(material.color);

    corners.clear();
    for (const MeshVertex& vertex : mesh.vertices)
        corners.push_back(axes * vertex.position + origin);
    // Only the corners of faces turned to the eye are lit and sent, and each once: about half of them.
    constexpr std::uint32_t Unsent = std::numeric_limits<std::uint32_t>::max();
    // For each corner of the mesh, its index in the picture, or Unsent. Triangles that share a
    // corner then share one lit vertex.
    sentAs.assign(mesh.vertices.size(), Unsent);
    const auto send = [&](std::uint32_t corner) {
        if (sentAs[corner] == Unsent) {
            const MeshVertex& vertex = mesh.vertices[corner];
            Vec4 color = ToVector(vertex.color) * tint;
            if (!vertex.glows && !material.glows)
                color = lighting.Lit(color, glm::normalize(normalAxes * vertex.normal));
            sentAs[corner] = AddVertex(corners[corner], color);
        }
        return sentAs[corner];
    };

    for (const Mesh::Triangle& triangle : mesh.triangles) {
        const Vec3 first = corners[triangle[0]];
        const Vec3 outward = glm::cross(corners[triangle[1]] - first, corners[triangle[2]] - first);
        // The cross product points outwards only for an unmirrored matrix, and the sign of the
        // determinant makes up for that. Faces seen edge-on and triangles without area give 0 and
        // are dropped too.
        if (glm::dot(outward, view->ToEye(first)) * handedness <= 0)
            continue;
        const std::uint32_t a = send(triangle[0]);
        const std::uint32_t b = send(triangle[1]);
        const std::uint32_t c = send(triangle[2]);
        // The first corner decides for the whole triangle, by its alpha after rounding: 0.999
        // still counts as solid, 0.99 does not.
        const Picture::Layer layer = picture.vertices[a].color.a == 255 ? Picture::Solid : Picture::SeeThrough;
        auto& indices = picture.indices[asBackdrop ? Picture::Backdrop : layer];
        indices.insert(indices.end(), {a, b, c});
    }
}

void ScenePainter::PaintSky(const Sky& sky)
{
    constexpr std::uint32_t Sides = 12;
    // The distance does not affect what hides the sky, since the backdrop's depth is pressed to
    // the far plane when it is drawn.
    constexpr float Radius = 100;
    // The height of each ring of the dome, in degrees, and how far its colour has gone from the horizon's.
    constexpr Vec2 Rings[] = {{1, 0}, {9, 0.5f}, {26, 0.9f}, {90, 1}};

    const Vec4 light(lighting.tint, 1);
    std::uint32_t below = 0;
    for (const Vec2& ring : Rings) {
        const std::uint32_t first = picture.vertices.size();
        const float height = ring.x * DegreesToRadians;
        for (std::uint32_t i = 0; i < Sides; ++i) {
            const Vec3 direction = Around(i, Sides) * std::cos(height) + WorldUp * std::sin(height);
            AddVertex(view->Eye() + direction * Radius, ToVector(Lerp(sky.horizon, sky.zenith, ring.y)) * light);
            // The first ring has none below it to join. The remainder closes the ring, joining
            // side 11 back to side 0, and may name vertices that the loop has yet to add.
            if (&ring != Rings)
                AddQuad(Picture::Backdrop, below + i, below + (i + 1) % Sides, first + (i + 1) % Sides, first + i);
        }
        below = first;
    }

    // Night falls with a dark zenith or a dim sun, whichever says more. A zenith brightness of 0.3
    // gives 0.5, as does a green tint of 0.7. Stars appear by this share while clouds fade by it.
    const float darkness =
        std::max(InverseLerp(0.36f, 0.24f, Brightness(sky.zenith)), InverseLerp(0.8f, 0.6f, lighting.tint.g));
    const Color cloudColor = Lerp(Colors::White, sky.horizon, 0.25f).WithAlpha(1 - darkness);
    // Centred on the eye, so that stars and clouds never come nearer as the camera moves.
    const Mat4 aroundEye = AboutPivot({}, view->Eye(), {});
    for (const auto& [model, color] :
         {std::pair{sky.stars, Colors::White.WithAlpha(darkness)}, {sky.clouds, cloudColor}}) {
        // Marked as glowing, so the sun does not light them. They follow the dome in the same
        // layer, so they blend over it, and the clouds over the stars.
        if (model && color.a > 0)
            PaintItem({model, &aroundEye, {color, true}, nullptr, Detail::Authored}, true);
    }
}

void ScenePainter::PaintShadow(const BlobShadow& shadow)
{
    const Vec3 position = shadow.Owner().Position();
    // An owner below the ground casts a shadow of full size, not a larger one.
    const float height = std::max(0.0f, position.y - shadow.groundHeight);
    // A height of 5 halves the radius and a height of 10 leaves a third.
    const float radius = shadow.radius * std::abs(shadow.Owner().WorldScale().x) / (1 + height / ShadowHalvingHeight);
    const Vec3 center(position.x, shadow.groundHeight + ShadowLift, position.z);
    const float share = view->ScreenShare(2 * radius, center);
    // The box is a little wider than the rim, which reaches 1.15 times the radius to either side.
    if (share < VisibleShare || !view->Touches(Bounds::Around(center, Vec3(2.4f * radius))))
        return;

    // An even core, and when it is near enough to tell, a rim that fades out.
    const bool soft = share > FarShare;
    const std::uint32_t sides = soft ? 12 : 7;
    const std::uint32_t core = picture.vertices.size();
    // Without a rim the core is drawn wider, to make up for the part that is missing.
    for (std::uint32_t i = 0; i < sides; ++i)
        AddVertex(center + Around(i, sides) * radius * (soft ? 0.7f : 0.9f), ShadowColor);
    auto& indices = picture.indices[Picture::SeeThrough];
    // A fan from the first corner: 7 sides take 5 triangles.
    for (std::uint32_t i = 2; i < sides; ++i)
        indices.insert(indices.end(), {core, core + i - 1, core + i});
    for (std::uint32_t i = 0; soft && i < sides; ++i) {
        const std::uint32_t next = (i + 1) % sides;
        // The same colour with an alpha of 0, so the rim fades without changing hue. These
        // vertices follow the core's, which puts the outer corner i at core + sides + i.
        AddVertex(center + Around(i, sides) * radius * 1.15f, Vec4(Vec3(ShadowColor), 0));
        AddQuad(Picture::SeeThrough, core + i, core + next, core + sides + next, core + sides + i);
    }
}

void ScenePainter::PaintTrail(const TrailRenderer& trail)
{
    const std::span<const TrailRenderer::Point> points = trail.Points();
    Bounds bounds;
    for (const TrailRenderer::Point& point : points)
        bounds.Encapsulate(Bounds::Around(point.position, Vec3(trail.width)));
    if (points.size() < 3 || !view->Touches(bounds))
        return;

    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        // Taken between the points before and after, which smooths the bends. At either end the
        // point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const float age = Clamp01(static_cast<float>(Time::Now() - points[i].time) / trail.seconds);
        // At right angles to both the trail and the line to the eye, so the ribbon turns its flat
        // side to the camera. It narrows with age to 0.3 of its width.
        const Vec3 side = Normalized(glm::cross(along, view->ToEye(position))) * (trail.width / 2 * (1 - 0.7f * age));
        // The alpha falls slowly at first: 0.9 when new, 0.675 at half the age and 0 at the end.
        const Vec4 color = ToVector(ColorAlong(trail.colors, age)) * Vec4(1, 1, 1, 0.9f * (1 - age * age));
        const std::uint32_t left = AddVertex(position - side, color);
        const std::uint32_t right = AddVertex(position + side, color);
        // Each point adds two vertices, so the previous pair lies two indices back.
        if (i > 0)
            AddQuad(Picture::SeeThrough, left - 2, right - 2, right, left);
    }
}

void ScenePainter::PaintGizmos()
{
    for (const Gizmos::Segment& segment : Gizmos::Segments()) {
        // Goes by the nearer end, so a long line is drawn whole as soon as one end is in range.
        if (std::min(Distance(segment.from, view->Eye()), Distance(segment.to, view->Eye())) > GizmoRange)
            continue;
        for (const Vec3& end : {segment.from, segment.to})
            picture.indices[Picture::Lines].push_back(AddVertex(end, ToVector(segment.color)));
    }
}

std::uint32_t ScenePainter::AddVertex(Vec3 position, Vec4 color)
{
    // Clamped first, since light and tint can push a channel past 1, which would not fit in a
    // byte. The added half rounds to the nearest: 0.5 becomes 128 and 1 becomes 255.
    picture.vertices.push_back({position, glm::u8vec4(glm::min(glm::max(Vec4(0), color), 1.0f) * 255.0f + 0.5f)});
    return picture.vertices.size() - 1;
}

// The corners must go round the edge in order, as the quad is split along the line from a to c.
void ScenePainter::AddQuad(Picture::Layer layer, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    picture.indices[layer].insert(picture.indices[layer].end(), {a, b, c, a, c, d});
}
