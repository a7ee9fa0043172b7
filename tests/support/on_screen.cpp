/*
 * Projects models, interface elements and the space over a character's head onto the screen as
 * rectangles, then judges where a held object lies among them. Models and Element collect
 * projected points and let Around box them, while WayAhead sets its two corners directly.
 * HeldInSight sees rectangles alone, so they should all be taken from the same camera view.
 */
#include "tests/support/on_screen.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/ui/rect_transform.hpp"

#include <fmt/format.h>

namespace OnScreen {
namespace {

Rect Around(std::span<const Vec2> points)
{
    // Starts inside out, so that the first point sets both corners. Without points it stays that
    // way: Overlap is then false, and HeldInSight answers "far to the side".
    Rect around{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& point : points) {
        around.min = glm::min(around.min, point);
        around.max = glm::max(around.max, point);
    }
    return around;
}

bool Overlap(const Rect& a, const Rect& b)
{
    // Boxes that merely share an edge, such as 0..10 and 10..20, do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rectangle)
{
    return fmt::format(" at {:.0f}..{:.0f} x {:.0f}..{:.0f}", rectangle.min.x, rectangle.max.x, rectangle.min.y,
                       rectangle.max.y);
}

} // namespace

Rect Models(const Object& object)
{
    const Camera& camera = *Camera::Main();
    std::vector<Vec2> seen;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->model)
            continue;
        const Mat4 toWorld = renderer->Owner().WorldMatrix();
        for (const Mesh& part : renderer->model->Meshes()) {
            for (const MeshVertex& vertex : part.vertices)
                seen.emplace_back(camera.WorldToScreenPoint(Vec3(toWorld * Vec4(vertex.position, 1))));
        }
    }
    return Around(seen);
}

Rect Element(const Object& element)
{
    const RectTransform& rectangle = *element.Get<RectTransform>();
    const Rect local = rectangle.LocalRect();
    // All four corners are needed, since two opposite ones do not span the box of a turned
    // element.
    const Vec2 corners[] = {*rectangle.LocalToScreen(local.min), *rectangle.LocalToScreen(local.max),
                            *rectangle.LocalToScreen({local.min.x, local.max.y}),
                            *rectangle.LocalToScreen({local.max.x, local.min.y})};
    return Around(corners);
}

Rect WayAhead(const Object& character)
{
    const Camera& camera = *Camera::Main();
    const Vec3 head = character.Position() + Vec3(0, 1.85f, 0);
    const Vec3 aside = Normalized(Flat(camera.Owner().Right())) * 0.4f;
    const Vec3 horizon = head + Normalized(Flat(camera.Owner().Forward())) * 1000.0f;
    // The lower left corner is the head's left edge. The upper right takes x from the head's right
    // edge and y from a point 1000 units ahead at head height.
    return {Vec2(camera.WorldToScreenPoint(head - aside)),
            Vec2(camera.WorldToScreenPoint(head + aside).x, camera.WorldToScreenPoint(horizon).y)};
}

testing::AssertionResult HeldInSight(const Rect& held, const Rect& wayAhead, std::span<const Rect> prompts)
{
    // One strip's width of room is allowed on the right: for a strip at 600..680, anything that
    // starts at 760 or beyond is too far.
    if (held.min.x >= wayAhead.max.x + wayAhead.Width())
        return testing::AssertionFailure() << "far to the side" << Describe(held);
    if (Overlap(held, wayAhead))
        return testing::AssertionFailure() << "over the head" << Describe(held);
    for (const Rect& prompt : prompts) {
        if (Overlap(held, prompt))
            return testing::AssertionFailure() << "on the prompt" << Describe(prompt) << Describe(held);
    }
    return testing::AssertionSuccess();
}

} // namespace OnScreen
