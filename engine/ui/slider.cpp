/*
 * Keeps a fraction and shows it through the fill and the handle. A press and a move take the same
 * path: the screen point becomes a place along the track, and SetValue clamps, shows and announces
 * it.
 */
#include "engine/ui/slider.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares after clamping, so setting 1.5 on a full slider raises nothing.
    if (value != before)
        ValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    // NaN fails the comparison and becomes 0.
    value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    if (fill) {
        auto* image = fill->Owner().Get<Image>();
        if (image && image->type == ImageType::Filled)
            image->fillAmount = value;
        else
            fill->SetAnchors({0, 0}, {value, 1});
    }
    if (handle)
        handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}

void Slider::OnPointerMove(const Pointer& pointer)
{
    const RectTransform* part = handle ? handle : fill;
    const Object* parent = part ? part->Owner().Parent() : nullptr;
    const auto* track = parent ? parent->Get<RectTransform>() : nullptr;
    if (!track || !interactable || !CanvasGroup::AllowsInteraction(Owner()))
        return;
    // On a track from -100 to 100, a point at 50 gives 0.75. Points beyond the track's ends are
    // clamped by SetValue.
    if (const std::optional<Vec2> point = track->ScreenToLocal(pointer.position))
        SetValue(InverseLerp(track->LocalRect().min.x, track->LocalRect().max.x, point->x));
}
