/*
 * Walks a canvas depth first, carrying a transform, a clip, a tint and two flags from each object
 * to its descendants. Descend adds one object's share, Inherited repeats it from the view's root
 * down to an object's parent, and Visit goes on from there through the children. Placement::Of
 * makes the same steps for a single object, so both routes agree. The purpose decides whether
 * button looks apply and which subtrees are dropped.
 */
#include "engine/ui/placement.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_view.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace {

/// Tells a final class far faster than a dynamic_cast does.
template <typename T>
T* Exactly(Component& component)
{
    // Compares the addresses of type records, so a class derived from T does not match.
    return &component.Kind() == &ComponentTypeOf<T>() ? static_cast<T*>(&component) : nullptr;
}

/// The components of an object that bear on how it and its descendants are placed.
struct Parts {
    explicit Parts(const Object& object)
    {
        for (const auto& component : object.Components()) {
            if (auto* found = Exactly<RectTransform>(*component))
                rectangle = found;
            hasCanvas |= Exactly<Canvas>(*component) != nullptr;
            // The rectangle and the canvas above count even when disabled; group, button, mask and
            // layout below count only while enabled.
            if (!component->IsEnabled())
                continue;
            if (auto* found = Exactly<CanvasGroup>(*component))
                group = found;
            if (auto* found = Exactly<Button>(*component))
                button = found;
            hasMask |= Exactly<RectMask>(*component) != nullptr;
            hasLayout |=
                Exactly<ListLayout>(*component) || Exactly<GridLayout>(*component) || Exactly<SizeFitter>(*component);
        }
    }

    Rect LocalRect() const { return rectangle ? rectangle->LocalRect() : Rect{}; }

    const RectTransform* rectangle = nullptr;
    const CanvasGroup* group = nullptr;
    const Button* button = nullptr;
    bool hasCanvas = false;
    bool hasMask = false;
    bool hasLayout = false;
};

/// A canvas is flat: what is turned out of its plane is seen foreshortened.
Affine ToParent(const Object& object)
{
    // Keeps the X and Y of the turned axes and drops their Z. Turned 60 degrees about Y, the X
    // axis is (0.5, 0) here, so the object looks half as wide.
    const glm::mat3 axes = glm::mat3_cast(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    return {Vec2(axes[0]) * scale.x, Vec2(axes[1]) * scale.y, object.LocalPosition()};
}

void ApplyLooks(const Button& button, const Rect& rect, Placement& placement)
{
    if (button.IsPressed()) {
        // Scales about the middle of the rectangle, so a pressed button shrinks in place wherever
        // its pivot is. Its children inherit this.
        placement.toCanvas = placement.toCanvas * Affine::Scale(Vec2(button.pressedScale), rect.Center());
        placement.tint = placement.tint * button.pressedTint;
    }
    placement.isGrey |= !button.interactable && button.greyWhenDisabled;
}

Placement Descend(Placement placement, const Object& object, const Parts& parts, const CanvasView& view,
                  Purpose purpose)
{
    // The root's own transform is left out, which makes canvas space the root's local space.
    if (&object != &view.root->Owner())
        placement.toCanvas = placement.toCanvas * ToParent(object);
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group lets the pointer through, no
    // group below can block it again.
    if (parts.group) {
        placement.tint.a *= parts.group->alpha;
        placement.blocksPointer &= parts.group->blocksPointer;
    }
    // Left out for pointing, so the area that takes the pointer does not shrink with a pressed
    // button.
    if (parts.button && purpose == Purpose::Drawing)
        ApplyLooks(*parts.button, parts.LocalRect(), placement);
    // Clips intersect: 0 to 100 with 50 to 200 leaves 50 to 100. Masks that lie apart leave a
    // minimum above the maximum, which Shows rejects. Outside the world the root clips to its own
    // rectangle even without a mask.
    if (parts.hasMask || (&object == &view.root->Owner() && !view.IsInWorld())) {
        const Rect mask = placement.toCanvas.Around(parts.LocalRect());
        placement.clip = {glm::max(placement.clip.min, mask.min), glm::min(placement.clip.max, mask.max)};
    }
    return placement;
}

// Leaves out the object's own share. The object must be the view's root or lie below it, as the
// climb ends only there.
Placement Inherited(const Object& object, const CanvasView& view, Purpose purpose)
{
    if (&object == &view.root->Owner()) {
        Placement start;
        start.tint.a = view.opacity;
        return start;
    }
    const Object& parent = *object.Parent();
    return Descend(Inherited(parent, view, purpose), parent, Parts(parent), view, purpose);
}

void Visit(Object& object, const Placement& inherited, const CanvasView& view, Purpose purpose,
           const GraphicVisitor& visit)
{
    const Parts parts(object);
    // Another canvas further down ends the walk for its whole subtree, even if that canvas is
    // disabled.
    if (parts.hasCanvas && &object != &view.canvas->Owner())
        return;
    // Must come before the placement and the rectangle are read, so that both reflect the rebuild.
    if (parts.hasLayout && view.IsInWorld())
        LayoutController::Rebuild(object);
    const Placement placement = Descend(inherited, object, parts, view, purpose);
    // The whole subtree can go, as neither state recovers further down: an alpha of zero stays
    // zero when multiplied, and blocksPointer is only ever cleared.
    if (purpose == Purpose::Drawing ? placement.tint.a <= 0 : !placement.blocksPointer)
        return;

    const Rect rect = parts.LocalRect();
    for (const auto& component : object.Components()) {
        const bool isGraphic = Exactly<Image>(*component) || Exactly<Text>(*component);
        if (isGraphic && component->IsEnabled() && placement.Shows(rect, view))
            visit(static_cast<const Graphic&>(*component), rect, placement);
    }
    // Children come after the object's own graphics, so they lie in front of it, later ones over
    // earlier ones.
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf())
            Visit(*child, placement, view, purpose, visit);
    }
}

} // namespace

Placement Placement::Of(const Object& object, const CanvasView& view)
{
    return Descend(Inherited(object, view, Purpose::Drawing), object, Parts(object), view, Purpose::Drawing);
}

bool Placement::Shows(const Rect& rect, const CanvasView& view) const
{
    const float determinant = toCanvas.Determinant();
    // Rejects a determinant of zero, as well as infinite and NaN ones. A negative one means
    // mirrored: an object turned 180 degrees about Y shows its front only to a view from behind
    // the canvas.
    if (!std::isnormal(determinant) || (view.IsInWorld() && (determinant < 0) != view.isSeenFromBehind))
        return false;
    const Rect extent = toCanvas.Around(rect);
    return glm::all(glm::lessThanEqual(glm::max(extent.min, clip.min), glm::min(extent.max, clip.max)));
}

void VisitGraphics(const CanvasView& view, Purpose purpose, const GraphicVisitor& visit)
{
    Object& object = view.canvas->Owner();
    // Starts from what the canvas's object inherits, so a canvas below the root keeps the fade and
    // clip of its ancestors.
    Visit(object, Inherited(object, view, purpose), view, purpose, visit);
}
