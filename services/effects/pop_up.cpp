/*
 * Opens and closes a window by scaling it, with an optional fade. Each PopUp holds one animation:
 * Open and Close kill it and start a new sequence, while Flash adds a wait and the closing to the
 * sequence that Open began. The returned tween is that same animation.
 */
#include "services/effects/pop_up.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace {

void SetTakesInput(CanvasGroup* group, bool takesInput)
{
    if (group)
        group->interactable = group->blocksPointer = takesInput;
}

/// Adds the closing to the end of the animation.
Tween AppendClosing(const PopUp& popUp, Object& window, float seconds, Ease ease)
{
    // The closed scale is relative to the open one: 1.5 open and 0.8 closed end at 1.2.
    popUp.animation.Then(Tweens::Scale(window, popUp.openScale * popUp.closedScale, seconds).Eased(ease));
    if (popUp.fade)
        popUp.animation.With(Tweens::Fade(*popUp.fade, 0, seconds));
    // Added after the scaling, so the window stays visible until it has closed.
    if (popUp.switchesOff)
        popUp.animation.ThenCall(window, [&window] { window.SetActive(false); });
    return popUp.animation;
}

} // namespace

Tween PopUp::Open(Object& window, float seconds, Ease ease)
{
    // Killed first, so that a closing still under way cannot switch off the window that is being
    // opened.
    animation.Kill();
    window.SetActive(true);
    SetTakesInput(fade, true);
    if (opensFromClosedScale)
        window.SetLocalScale(openScale * closedScale);

    animation = Tweens::Sequence(window).InRealTime(realTime);
    animation.Then(Tweens::Scale(window, openScale, seconds).Eased(ease));
    if (fade) {
        fade->alpha = 0;
        animation.With(Tweens::Fade(*fade, 1, seconds));
    }
    return animation;
}

Tween PopUp::Close(Object& window, float seconds, Ease ease)
{
    animation.Kill();
    // Input ends as the closing begins, so a window on its way out takes no more presses.
    SetTakesInput(fade, false);
    animation = Tweens::Sequence(window).InRealTime(realTime);
    return AppendClosing(*this, window, seconds, ease);
}

Tween PopUp::Flash(Object& window, float openSeconds, float staySeconds, float closeSeconds)
{
    Open(window, openSeconds).ThenWait(staySeconds);
    // Close is not used here, as it would kill the opening and the wait just queued.
    return AppendClosing(*this, window, closeSeconds, Ease::InBack);
}

void PopUp::OpenAtOnce(Object& window)
{
    // Runs the usual sequence with no duration and completes it, so both ways of opening share the
    // same steps.
    Open(window, 0).Complete();
}

void PopUp::CloseAtOnce(Object& window)
{
    Close(window, 0).Complete();
}
