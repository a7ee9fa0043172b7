/*
 * Decides whether a graphic can be seen, going from the owning canvas to transparency, masking and
 * range, and last to the screen's edges. Any test that fails ends it.
 */
#include "engine/ui/graphic.hpp"

#include "engine/platform/device.hpp"
#include "engine/ui/canvas_view.hpp"
#include "engine/ui/placement.hpp"

bool Graphic::IsShown() const
{
    Canvas* canvas = IsActiveAndEnabled() ? Owner().GetInParents<Canvas>() : nullptr;
    const std::optional<CanvasView> view = canvas ? CanvasView::Of(*canvas) : std::nullopt;
    if (!view)
        return false;
    const Placement placement = Placement::Of(Owner(), *view);
    const Rect rect = Rectangle().LocalRect();
    if (placement.tint.a * color.a <= 0 || !placement.Shows(rect, *view))
        return false;

    Bounds onScreen;
    // The corners are projected singly, since a turned or world canvas need not keep the rectangle
    // upright on screen. Corners with no screen point are left out.
    for (const Vec2& corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft}) {
        if (const std::optional<Vec2> point = view->plane.ToScreen(placement.toCanvas(rect.min + rect.Size() * corner)))
            onScreen.Encapsulate(Vec3(*point, 0));
    }
    return onScreen.Intersects({{0, 0, -1}, {Screen::Size(), 1}});
}
