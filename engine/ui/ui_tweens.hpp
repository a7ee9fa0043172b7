#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tweens.hpp"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Tweens of the interface. Each belongs to the component it is given, which is what `KillAll` wants.
namespace Tweens {

Tween MoveAnchored(RectTransform& target, Vec2 position, float seconds);
/// Z is the object's local Z.
Tween MoveAnchored3D(RectTransform& target, Vec3 position, float seconds);
Tween MoveAnchoredY(RectTransform& target, float y, float seconds);
Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Tint(Graphic& target, Color color, float seconds);
Tween Fill(Image& target, float amount, float seconds);
Tween Slide(Slider& target, float value, float seconds);

} // namespace Tweens
