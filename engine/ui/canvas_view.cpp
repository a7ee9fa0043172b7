/*
 * Works out where canvases appear on the screen and which of them are in sight. The registry holds
 * the enabled canvases; InSight turns them into views, culling and fading those in the world, and
 * sorts them for drawing. A PlaneView carries the matrix from a flat sheet to clip space, and
 * converts points both ways between the sheet and screen pixels. World canvases that face the
 * camera are turned here, just before their matrices are read.
 */
#include "engine/ui/canvas_view.hpp"

#include "engine/core/per_run.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/layout.hpp"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace {

/// The last share of a world canvas's range, over which it fades out.
constexpr float FadingShare = 0.15f;
/// The same at the near end, where it is short because a half-seen canvas is a large smear there.
constexpr float NearFadingShare = 0.04f;
/// Metres by which what is on a world canvas may stick out of its rectangle and still not be culled too early.
constexpr float Overhang = 2;

/// From the plane to clip space without its depth. In double precision, as far canvases are nearly singular.
glm::dmat3 Homography(const Mat4& m)
{
    // Points on the plane have z = 0, so the third column drops out, and so does the row for clip
    // depth. What is left can be inverted.
    return {m[0].x, m[0].y, m[0].w, m[1].x, m[1].y, m[1].w, m[3].x, m[3].y, m[3].w};
}

/// What is asked of the camera for every world canvas, worked out once.
struct Eye {
    explicit Eye(const Camera& camera)
        : position(camera.Owner().Position()), rotation(camera.Owner().Rotation()),
          viewProjection(camera.ViewProjectionMatrix()), nearClip(camera.nearClip)
    {
        const Mat4 projection = camera.ProjectionMatrix();
        // The factors by which a view-space x and y grow before the division by depth.
        zoom = {projection[0].x, projection[1].y};
    }

    void Face(const Canvas& root) const
    {
        if (root.facesCamera)
            root.Owner().SetRotation(rotation);
    }

    Vec3 position;
    Quat rotation;
    Mat4 viewProjection;
    float nearClip;
    Vec2 zoom;
};

CanvasView ScreenView(Canvas& canvas)
{
    const Canvas& root = canvas.Root();
    return {&canvas, &root, {PlaneView::OfScreen().toClip * root.Owner().WorldMatrix()}, root.Owner().LocalScale().y};
}

float OpacityAt(float distance, const Canvas& canvas)
{
    // With a range of 70, a canvas is fully opaque up to 59.5 metres; at 63 it has 0.1 / 0.15,
    // about 0.67.
    const float fromFar = 1 - distance / canvas.maxDistance;
    // Without a near limit this is 1, which never is the smaller term once divided. With a limit
    // of 2 metres, opacity is 0.5 at 2.04 and full at 2.08.
    const float fromNear = canvas.minDistance > 0 ? distance / canvas.minDistance - 1 : 1;
    return Clamp01(std::min(fromFar / FadingShare, fromNear / NearFadingShare));
}

std::optional<CanvasView> WorldView(Canvas& canvas, const Eye& eye)
{
    const Vec3 position = canvas.Owner().Position();
    const float distance = Distance(position, eye.position);
    if (distance >= canvas.maxDistance || distance < canvas.minDistance)
        return std::nullopt;

    const Vec3 scale = glm::abs(canvas.Owner().WorldScale());
    const auto* rectangle = canvas.Owner().Get<RectTransform>();
    // The whole diagonal, not half of it, as the object's position may be at a corner of the
    // rectangle.
    const float radius = (rectangle ? Length(rectangle->Size() * Vec2(scale)) : 0) + Overhang;
    const Vec4 center = eye.viewProjection * Vec4(position, 1);
    // Tests a sphere against the sides of the view. The root is the length of a side plane's
    // normal in these units, so the sphere is dropped only when it is wholly outside. A sphere
    // also holds however the canvas is turned, so the test can come before the turning.
    const Vec2 outside = glm::abs(Vec2(center)) - center.w - radius * glm::sqrt(eye.zoom * eye.zoom + 1.0f);
    if (outside.x > 0 || outside.y > 0 || center.w < -radius)
        return std::nullopt;

    const Canvas& root = canvas.Root();
    // Must precede the reading of the world matrix, or the plane would show the old rotation.
    eye.Face(root);
    const PlaneView plane{eye.viewProjection * root.Owner().WorldMatrix()};
    // With a zoom of 1 and a screen 1080 high, a metre at depth 10 covers 54 pixels. The near clip
    // keeps the divisor positive when the centre lies behind the camera.
    const float pixelsPerMetre = eye.zoom.y * Screen::Size().y / 2 / std::max(center.w, eye.nearClip);
    return CanvasView{&canvas,
                      &root,
                      plane,
                      pixelsPerMetre * std::abs(root.Owner().WorldScale().y),
                      distance,
                      OpacityAt(distance, canvas),
                      plane.IsSeenFromBehind()};
}

bool IsDrawnBefore(const CanvasView& a, const CanvasView& b)
{
    // The distances are swapped so that the farther canvas comes first.
    return std::tuple(a.root->drawOnTop, a.canvas->sortOrder, b.distance) <
           std::tuple(b.root->drawOnTop, b.canvas->sortOrder, a.distance);
}

} // namespace

std::optional<PlaneView> PlaneView::Of(const Object& object)
{
    Canvas* canvas = object.GetInParents<Canvas>();
    if (!canvas)
        return std::nullopt;
    const Canvas& root = canvas->Root();
    if (root.space == CanvasSpace::Screen)
        return PlaneView{OfScreen().toClip * object.WorldMatrix()};

    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Eye eye(*camera);
    eye.Face(root);
    // Both the turning and the layout can move the object, so its matrix is read after them.
    LayoutController::Rebuild(root.Owner());
    return PlaneView{eye.viewProjection * object.WorldMatrix()};
}

PlaneView PlaneView::OfScreen()
{
    // On a screen 1920 wide, pixel 960 maps to 960 * 2 / 1920 - 1 = 0, the middle of clip space.
    const Vec2 scale = 2.0f / glm::max(Screen::Size(), 1.0f);
    return {Mat4({scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1})};
}

std::optional<Vec2> PlaneView::ToScreen(Vec2 point) const
{
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    if (clip.w <= 0)
        return std::nullopt;
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::Size();
}

std::optional<Vec2> PlaneView::FromScreen(Vec2 screenPoint) const
{
    const glm::dmat3 homography = Homography(toClip);
    if (glm::determinant(homography) == 0)
        return std::nullopt;
    const glm::dvec3 point = glm::inverse(homography) * glm::dvec3(screenPoint / Screen::Size() * 2.0f - 1.0f, 1);
    // The third component is 1 / w of the point that was hit, so it is positive only in front of
    // the camera. Written this way round, the test also rejects NaN.
    if (!(point.z > 0))
        return std::nullopt;
    return Vec2(point / point.z);
}

bool PlaneView::IsSeenFromBehind() const
{
    // The determinant changes sign when the eye passes through the plane.
    return glm::determinant(Homography(toClip)) < 0;
}

std::optional<CanvasView> CanvasView::Of(Canvas& canvas)
{
    if (!canvas.IsActiveAndEnabled())
        return std::nullopt;
    if (canvas.Root().space == CanvasSpace::Screen)
        return ScreenView(canvas);
    const Camera* camera = Camera::Main();
    return camera ? WorldView(canvas, Eye(*camera)) : std::nullopt;
}

CanvasRegistry& CanvasRegistry::Get()
{
    return PerRun<CanvasRegistry>();
}

// Filed by the root's space, as a nested canvas lies in the root's plane.
void CanvasRegistry::Add(Canvas& canvas)
{
    (canvas.Root().space == CanvasSpace::Screen ? onScreen : inWorld).push_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas)
{
    // Searches both lists, so it does not depend on the space or the parents being what they were
    // in Add.
    std::erase(onScreen, &canvas);
    std::erase(inWorld, &canvas);
}

void CanvasRegistry::FitToScreen()
{
    // By index, as whoever hears of a new size may switch canvases on or off.
    for (std::size_t i = 0; i < onScreen.size(); ++i)
        onScreen[i]->FitToScreen();
}

std::span<const CanvasView> CanvasRegistry::InSight(CanvasSpace space)
{
    views.clear();
    const auto insert = [this](const CanvasView& view) {
        // The upper bound puts a view after its equals, so canvases that tie are drawn in the
        // order in which they were enabled.
        views.insert(std::ranges::upper_bound(views, view, IsDrawnBefore), view);
    };
    if (space == CanvasSpace::Screen) {
        for (Canvas* canvas : onScreen)
            insert(ScreenView(*canvas));
    } else if (const Camera* camera = Camera::Main()) {
        const Eye eye(*camera);
        for (Canvas* canvas : inWorld) {
            if (const std::optional<CanvasView> view = WorldView(*canvas, eye))
                insert(*view);
        }
    }
    return views;
}
