#pragma once

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"

namespace UI {

/// An authored, looping tween of one vector of its object. Stopping puts back the value that it woke with.
class LoopingTweener : public Component {
public:
    /// Seconds of one pass.
    float duration = 0.5f;
    float delay = 0;
    /// Plays back and forth, whatever `loopType` says.
    bool returnToOriginal = true;
    int loops = Tween::Forever;
    LoopType loopType = LoopType::Yoyo;
    Ease easeType = Ease::InOutSine;
    bool useCustomCurve = false;
    Curve customCurve = Curve::EaseInOut();
    bool isRelative = false;
    bool playOnEnable = true;
    bool ignoreTimeScale = false;
    bool useAxisMask = false;
    bool animateX = true;
    bool animateY = true;
    bool animateZ = true;
    /// With `debugMode`, also logs the start, each pass and the end.
    bool useEvents = false;
    bool debugMode = false;

    void PlayAnimation();
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    void RestartAnimation();
    void SetDuration(float seconds);

protected:
    virtual std::string_view LogTag() const = 0;
    virtual Vec3 Target() const = 0;
    virtual Vec3 Value() const = 0;
    virtual void SetValue(Vec3 value) = 0;

    void Reset(std::string_view logLine);
    /// So that a changed setting takes effect at once.
    void ReplayIfLive();

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    Vec3 EndValue() const;
    void Trace(std::string_view line) const;

    Tween tween;
    Vec3 initialValue;
};

/// Moves the anchored position of an interface element, or else the local position.
class MoveTweener : public LoopingTweener {
public:
    Vec3 targetPosition{0, 100, 0};

    void ResetPosition();
    void SetTargetPosition(Vec3 position);

private:
    std::string_view LogTag() const override { return "[MoveTweener] "; }
    Vec3 Target() const override { return targetPosition; }
    Vec3 Value() const override;
    void SetValue(Vec3 value) override;
};

class ScaleTweener : public LoopingTweener {
public:
    Vec3 targetScale{1.2f};

    void ResetScale();
    void SetTargetScale(Vec3 scale);

private:
    std::string_view LogTag() const override { return "[ScaleTweener] "; }
    Vec3 Target() const override { return targetScale; }
    Vec3 Value() const override { return Owner().LocalScale(); }
    void SetValue(Vec3 value) override { Owner().SetLocalScale(value); }
};

} // namespace UI
