/*
 * Plays one vector of an object towards a target through a single tween handle. The base class
 * builds, stops and replays the tween, and reaches the vector only through the virtual Value,
 * SetValue and Target. Wake records the starting value, which each stop of a tween writes back, so
 * every play sets out from it unless something else moved the object in between.
 */
#include "services/effects/tweeners.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"

namespace UI {

void LoopingTweener::PlayAnimation()
{
    // Puts the starting value back before EndValue and the tween read the current one; otherwise a
    // replay in mid-pass would take the halfway value as its start.
    StopAnimation();
    Trace("Запуск анимации на объекте ");
    const Tweens::Property<Vec3> value{[this] { return Value(); }, [this](Vec3 newValue) { SetValue(newValue); }};
    tween = Tweens::Value(*this, value, EndValue(), std::max(duration, 0.0f))
                .Delayed(std::max(delay, 0.0f))
                .Relative(isRelative)
                .InRealTime(ignoreTimeScale)
                .Looped(loops, returnToOriginal ? LoopType::Yoyo : loopType);
    if (useCustomCurve)
        tween.Eased(customCurve);
    else
        tween.Eased(easeType);
    if (useEvents) {
        tween.OnStart(*this, [this] { Trace("Анимация началась на "); })
            .OnPassDone(*this, [this] { Trace("Завершен один цикл на "); })
            .OnDone(*this, [this] { Trace("Анимация полностью завершена на "); });
    }
}

void LoopingTweener::StopAnimation()
{
    if (!tween)
        return;
    tween.Kill();
    SetValue(initialValue);
    Trace("Остановка анимации на объекте ");
}

void LoopingTweener::PauseAnimation()
{
    if (!tween)
        return;
    tween.Pause();
    Trace("Пауза анимации на объекте ");
}

void LoopingTweener::ResumeAnimation()
{
    if (!tween)
        return;
    tween.Resume();
    Trace("Возобновление анимации на объекте ");
}

void LoopingTweener::RestartAnimation()
{
    if (!tween) {
        PlayAnimation();
        return;
    }
    tween.Restart();
    Trace("Перезапуск анимации на объекте ");
}

void LoopingTweener::SetDuration(float seconds)
{
    duration = seconds;
    ReplayIfLive();
}

void LoopingTweener::Reset(std::string_view logLine)
{
    StopAnimation();
    // StopAnimation writes the value only if it found a tween, so this covers an object that was
    // moved without one.
    SetValue(initialValue);
    Trace(logLine);
}

void LoopingTweener::ReplayIfLive()
{
    if (tween)
        PlayAnimation();
}

void LoopingTweener::Wake()
{
    initialValue = Value();
}

void LoopingTweener::OnEnabled()
{
    if (playOnEnable)
        PlayAnimation();
}

void LoopingTweener::OnDisabled()
{
    StopAnimation();
}

void LoopingTweener::OnDestroyed()
{
    StopAnimation();
}

// With only Y animated, a target of (0, 100, 0) and a current value of (5, 20, 0), the end is (5,
// 100, 0). If relative, it is the offset (0, 100, 0), which leads to (5, 120, 0).
Vec3 LoopingTweener::EndValue() const
{
    if (!useAxisMask)
        return Target();
    // A relative end value is an offset, so an axis that is to stay needs none.
    return glm::mix(isRelative ? Vec3(0) : Value(), Target(), glm::bvec3(animateX, animateY, animateZ));
}

void LoopingTweener::Trace(std::string_view line) const
{
    if (debugMode)
        Log::Info("{}{}{}", LogTag(), line, Owner().Name());
}

void MoveTweener::ResetPosition()
{
    Reset("Сброс позиции на объекте ");
}

void MoveTweener::SetTargetPosition(Vec3 position)
{
    targetPosition = position;
    ReplayIfLive();
}

// Has to choose between the two positions just as SetValue does, or a value read from one would be
// written to the other.
Vec3 MoveTweener::Value() const
{
    const auto* rect = Owner().Get<RectTransform>();
    return rect ? rect->AnchoredPosition3D() : Owner().LocalPosition();
}

void MoveTweener::SetValue(Vec3 value)
{
    if (auto* rect = Owner().Get<RectTransform>())
        rect->SetAnchoredPosition3D(value);
    else
        Owner().SetLocalPosition(value);
}

void ScaleTweener::ResetScale()
{
    Reset("Сброс масштаба на объекте ");
}

void ScaleTweener::SetTargetScale(Vec3 scale)
{
    // Stored before the replay, which reads it through Target(). An idle tweener keeps it for its
    // next play.
    targetScale = scale;
    ReplayIfLive();
}

} // namespace UI
