/*
 * Builds tweens for interface components by handing Tweens::Value a getter and a setter along with
 * the target, the end value and the duration. Plain public fields go through one shared helper;
 * anchored positions and slider values go through the component's own accessors. The closures hold
 * references, so the component has to live for as long as its tween calls them.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"

namespace {

template <typename T>
Tween Field(Component& target, T& field, T to, float seconds)
{
    // The closures refer to the field itself and not to a copy, so pass a member of `target`, or
    // something that lives as long.
    return Tweens::Value<T>(target, {[&field] { return field; }, [&field](T value) { field = value; }}, to, seconds);
}

} // namespace

namespace Tweens {

Tween MoveAnchored(RectTransform& target, Vec2 position, float seconds)
{
    const auto get = [&target] { return target.AnchoredPosition(); };
    const auto set = [&target](Vec2 value) { target.SetAnchoredPosition(value); };
    return Value<Vec2>(target, {get, set}, position, seconds);
}

Tween MoveAnchored3D(RectTransform& target, Vec3 position, float seconds)
{
    const auto get = [&target] { return target.AnchoredPosition3D(); };
    const auto set = [&target](Vec3 value) { target.SetAnchoredPosition3D(value); };
    return Value<Vec3>(target, {get, set}, position, seconds);
}

Tween MoveAnchoredY(RectTransform& target, float y, float seconds)
{
    const auto get = [&target] { return target.AnchoredPosition().y; };
    // X is read afresh at each step, so whatever else moves X during the tween is kept.
    const auto set = [&target](float value) { target.SetAnchoredPosition({target.AnchoredPosition().x, value}); };
    return Value<float>(target, {get, set}, y, seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds)
{
    return Field(target, target.alpha, alpha, seconds);
}

Tween Fade(Graphic& target, float alpha, float seconds)
{
    // Binds alpha alone, so red, green and blue may change during the fade. A Tint on the same
    // graphic writes alpha too, and the two would overwrite each other.
    return Field(target, target.color.a, alpha, seconds);
}

Tween Tint(Graphic& target, Color color, float seconds)
{
    return Field(target, target.color, color, seconds);
}

Tween Fill(Image& target, float amount, float seconds)
{
    return Field(target, target.fillAmount, amount, seconds);
}

Tween Slide(Slider& target, float value, float seconds)
{
    const auto get = [&target] { return target.Value(); };
    const auto set = [&target](float shown) { target.SetValue(shown); };
    return Value<float>(target, {get, set}, value, seconds);
}

} // namespace Tweens
