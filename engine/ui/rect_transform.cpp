/*
 * Derives an object's local position and rectangle from its anchors, pivot, anchored position and
 * size delta. The setters store their inputs and end in Resolve, which measures against the
 * parent's rectangle and passes a changed rectangle on to the children. The object may also be
 * moved directly, so the position last written is kept and compared with the actual one to notice
 * that.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/ui/canvas_view.hpp"

#include <utility>

namespace {

RectTransform* ParentOf(const RectTransform& rectangle)
{
    const Object* parent = rectangle.Owner().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

} // namespace

RectTransform& RectTransform::Create(std::string name, Object& parent)
{
    RectTransform& made = Object::Create(std::move(name), &parent).Add<RectTransform>();
    made.Resolve();
    return made;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 newSize, Vec2 newPivot)
{
    // A rectangle that has not woken is placed even if nothing differs, as it may not have been
    // resolved against its parent yet.
    if (anchorMin == anchor && anchorMax == anchor && sizeDelta == newSize && pivot == newPivot &&
        AnchoredPosition() == position && HasWoken())
        return *this;
    anchorMin = anchorMax = anchor;
    sizeDelta = newSize;
    pivot = newPivot;
    // Comes last, because it resolves with the new anchors, size and pivot.
    SetAnchoredPosition(position);
    return *this;
}

RectTransform& RectTransform::Stretch(Vec2 minAnchor, Vec2 maxAnchor, Vec2 minOffset, Vec2 maxOffset)
{
    anchorMin = minAnchor;
    anchorMax = maxAnchor;
    // Fill(10) gives a size delta of 10 less than -10, that is -20, and with a central pivot an
    // anchored position of 10 - 20 * 0.5 = 0. In a parent 200 wide the result is 180 wide.
    sizeDelta = maxOffset - minOffset;
    SetAnchoredPosition(minOffset + sizeDelta * pivot);
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const
{
    const Vec2 actual(Owner().LocalPosition());
    // With the anchor point at 50 and an anchored position of 10, the driven position is 60. If
    // other code moves the object to 75, this returns 25.
    return actual == drivenPosition ? anchoredPosition : actual - anchorPoint;
}

Vec2 RectTransform::Size() const
{
    return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().Size() * (anchorMax - anchorMin);
}

Rect RectTransform::LocalRect() const
{
    // Before waking, the stored rectangle may be out of date, so it is worked out from the present
    // fields and the parents.
    if (HasWoken())
        return resolved;
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Resolve();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    Resolve();
    return *this;
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    anchoredPosition = value;
    // Declares the present position to be the driven one. Otherwise Resolve could take an earlier
    // direct move for the wanted position and overwrite the new value.
    drivenPosition = Owner().LocalPosition();
    Resolve();
}

void RectTransform::SetAnchoredPosition3D(Vec3 value)
{
    Owner().SetLocalPosition({Vec2(Owner().LocalPosition()), value.z});
    SetAnchoredPosition(value);
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    Resolve();
}

void RectTransform::SetSize(Vec2 value)
{
    // Undoes the sum in Size: for 150 in a parent 200 wide, with anchors at 0 and 1, the size
    // delta becomes -50.
    SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    const std::optional<PlaneView> plane = PlaneView::Of(Owner());
    return plane ? plane->FromScreen(screenPoint) : std::nullopt;
}

std::optional<Vec2> RectTransform::LocalToScreen(Vec2 localPoint) const
{
    const std::optional<PlaneView> plane = PlaneView::Of(Owner());
    return plane ? plane->ToScreen(localPoint) : std::nullopt;
}

void RectTransform::Wake()
{
    Resolve();
}

// If the local position is still the driven one, the anchored position carries over to the new
// parent.
void RectTransform::OnParentChanged()
{
    // If the object kept its world pose, its new local position counts from the new anchors.
    anchorPoint = AnchorPointIn(ParentRect());
    Resolve();
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* parent = ParentOf(*this);
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const
{
    // The pivot picks a point between the anchors. In a parent from -100 to 100, with anchors 0
    // and 1 and a pivot of 0.25, it is -50.
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Resolve()
{
    const Rect parent = ParentRect();
    // Must precede the next two lines: it reads the old anchor point and driven position, without
    // which a direct move would be lost.
    anchoredPosition = AnchoredPosition();
    anchorPoint = AnchorPointIn(parent);
    drivenPosition = anchorPoint + anchoredPosition;
    if (Vec2(Owner().LocalPosition()) != drivenPosition)
        Owner().SetLocalPosition({drivenPosition, Owner().LocalPosition().z});

    const Vec2 size = sizeDelta + parent.Size() * (anchorMax - anchorMin);
    const Rect before = std::exchange(resolved, {-size * pivot, size * (1.0f - pivot)});
    // Children depend on this rectangle and not on where it lies, so a mere move stops here.
    if (resolved == before)
        return;
    // By index, as a listener further down may add children.
    for (std::size_t i = 0; i < Owner().Children().size(); ++i) {
        if (auto* child = Owner().Children()[i]->Get<RectTransform>())
            child->Resolve();
    }
    // Raised after the child rectangles have resolved, so listeners find them settled. A new pivot
    // alone changes the rectangle but not its size, and raises nothing.
    if (HasWoken() && resolved.Size() != before.Size())
        Resized.RaiseGuarded();
}
