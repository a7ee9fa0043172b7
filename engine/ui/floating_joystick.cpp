/*
 * Turns one held pointer into a direction of length 0 to 1. A press claims the stick by storing
 * the pointer's id and puts the background under it. Moves of that same id then set the direction
 * and the handle, until its lift, or disabling, restores the rest state.
 */
#include "engine/ui/floating_joystick.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

void FloatingJoystick::Wake()
{
    // A clear image still takes the pointer, so the whole rectangle can be pressed without
    // showing.
    if (!Owner().Get<Image>())
        Owner().Add<Image>().color = Colors::Clear;
    Owner().Get<Image>()->isBackdrop = true;
    // Must be read before Release, which moves the background to this position.
    if (background)
        restingPosition = background->AnchoredPosition();
    Release();
}

void FloatingJoystick::OnPointerDown(const Pointer& pointer)
{
    if (heldBy || !background)
        return;
    if (const std::optional<Vec2> point = Owner().Get<RectTransform>()->ScreenToLocal(pointer.position)) {
        heldBy = pointer.id;
        background->Owner().SetLocalPosition({*point, 0});
        background->Owner().GetOrAdd<CanvasGroup>().alpha = 1;
    }
}

void FloatingJoystick::OnPointerMove(const Pointer& pointer)
{
    if (heldBy != pointer.id || !background)
        return;
    const float radius = background->Size().x / 2;
    const Vec2 offset = background->ScreenToLocal(pointer.position).value_or(Vec2());
    // Dividing by the larger of the two caps the length at 1: with a radius of 50, an offset of 25
    // gives 0.5 and one of 200 gives 1.
    direction = offset / std::max({radius, Length(offset), 1e-3f});
    if (handle)
        handle->SetAnchoredPosition(direction * radius);
}

void FloatingJoystick::OnPointerUp(const Pointer& pointer)
{
    if (heldBy == pointer.id)
        Release();
}

void FloatingJoystick::Release()
{
    heldBy.reset();
    direction = {};
    if (handle)
        handle->SetAnchoredPosition({});
    if (background) {
        background->SetAnchoredPosition(restingPosition);
        auto& group = background->Owner().GetOrAdd<CanvasGroup>();
        group.alpha = restingAlpha;
        group.blocksPointer = false;
    }
}
