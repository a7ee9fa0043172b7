/*
 * Runs the prompt as a state machine that moves on when a scale tween ends. ShowFor scales it in,
 * Tick advances the hold while it is shown, and Complete or Hide scales it out. Requests made
 * during an animation wait, and OnAnimationEnded serves the newest one still wanted. Subclasses
 * supply the key, the texts and the effect of a full hold.
 */
#include "services/interaction/hold_prompt.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/interaction/interaction_trigger.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/text/game_localization.hpp"

namespace {

constexpr float HeightAboveTrigger = 2;
constexpr float SuccessPunchSeconds = 0.2f;

bool WantsPrompt(const InteractionTrigger* trigger)
{
    return trigger && trigger->WantsPrompt();
}

} // namespace

void HoldPrompt::Hide()
{
    // Some triggers ask every frame, and starting over each time would never end.
    if (state == State::Hidden || state == State::Disappearing)
        return;
    hold.Freeze();
    Animate(State::Disappearing, Tweens::Scale(*panelRoot, 0, hideDuration).Eased(Ease::InBack));
}

void HoldPrompt::Wake()
{
    if (!panelRoot)
        panelRoot = Owner();
    panelRoot->SetLocalScale(0);
    hold.bar = fillImage;
    // Needs the bar assigned first, or only the progress would be reset and not the picture.
    hold.Empty();
    GameLocalization::LanguageChanged.Subscribe(*this, [this] {
        if (currentTrigger)
            ShowTexts(*currentTrigger);
    });
}

void HoldPrompt::ShowFor(InteractionTrigger* trigger, Object* point)
{
    if (!trigger)
        return;
    if (state != State::Hidden && state != State::Shown) {
        // Some triggers ask every frame, and a pause can hold an animation for hours.
        std::erase_if(waiting, [&](const Request& request) { return request.trigger.Get() == trigger; });
        // A repeated request moves to the end: A, B and A again leave B, A, so A is served.
        waiting.push_back({trigger, point});
        return;
    }
    currentTrigger = trigger;
    visible = false;
    Owner().SetPosition(point ? point->Position() : trigger->Owner().Position() + WorldUp * HeightAboveTrigger);
    ShowTexts(*trigger);
    // A hold carried over from the previous trigger must not count towards this one.
    hold.Empty();
    Animate(State::Appearing, Tweens::Scale(*panelRoot, 1, showDuration).Eased(Ease::OutBack));
}

void HoldPrompt::ShowTexts(const InteractionTrigger& trigger)
{
    UpdateTexts(trigger);
    if (const PromptCard card = PromptCard::Find(*panelRoot); card.nameText && card.actionText)
        card.SetSize(card.FitLines());
}

bool HoldPrompt::IsShownFor(const InteractionTrigger* trigger) const
{
    return visible && trigger && currentTrigger.Get() == trigger;
}

void HoldPrompt::Tick()
{
    if (state != State::Shown)
        return;
    if (!WantsPrompt(currentTrigger)) {
        Hide();
        return;
    }
    if (!TovaskSDK::Device().IsMobile())
        ReadKey();
    if (hold.Advance(holdDuration))
        Complete();
}

void HoldPrompt::OnDestroyed()
{
    currentTween.Kill();
}

void HoldPrompt::OnPointerDown(const Pointer&)
{
    if (state != State::Shown)
        return;
    // Otherwise ReadKey would end a pointer hold because the key is not down.
    heldByKey = false;
    hold.Press();
}

void HoldPrompt::OnPointerUp(const Pointer&)
{
    hold.Release(*this, fillResetDuration);
}

void HoldPrompt::ReadKey()
{
    const Key key = HoldKey();
    if (Input::WasPressed(key)) {
        heldByKey = true;
        hold.Press();
    } else if (Input::WasReleased(key) || (heldByKey && !Input::IsHeld(key))) {
        // The key may have come up unseen, while the prompt was moving to another trigger.
        hold.Release(*this, fillResetDuration);
    }
}

void HoldPrompt::Complete()
{
    // With the default times the punch and the shrinking take 0.2 seconds each, so Confirm comes
    // about 0.4 seconds after the bar fills.
    Animate(State::Completing, Tweens::Sequence(*panelRoot)
                                   .Then(Tweens::PunchScale(*panelRoot, Vec3(successPunchScale), SuccessPunchSeconds))
                                   .Then(Tweens::Scale(*panelRoot, 0, hideDuration).Eased(Ease::InBack)));
}

void HoldPrompt::Animate(State during, const Tween& animation)
{
    state = during;
    // Left running, the old tween could still end and be taken for the end of the new state.
    currentTween.Kill();
    currentTween = animation.OnDone(*this, [this] { OnAnimationEnded(); });
}

void HoldPrompt::OnAnimationEnded()
{
    const State ended = state;
    visible = ended == State::Appearing;
    state = visible ? State::Shown : State::Hidden;

    if (!visible) {
        // Cleared, with the state already Hidden, before Confirm runs, so that Confirm may ask for
        // a new prompt at once.
        InteractionTrigger* trigger = std::exchange(currentTrigger, nullptr);
        // Asked again, since the trigger may have lost interest during the animation. A Hide in
        // that time has made the state Disappearing, which skips Confirm.
        if (ended == State::Completing && WantsPrompt(trigger))
            Confirm(*trigger);
    }
    ServeWaitingRequest();
    if (state == State::Shown && !WantsPrompt(currentTrigger))
        Hide();
}

void HoldPrompt::ServeWaitingRequest()
{
    std::erase_if(waiting, [](const Request& request) { return !WantsPrompt(request.trigger); });
    if (waiting.empty())
        return;
    // A copy, because clearing the list destroys the element.
    const Request latest = waiting.back();
    waiting.clear();
    // A trigger that asks every frame also queues itself during its own scale-in; showing it
    // afresh would start another, without end.
    if (IsShownFor(latest.trigger))
        ShowTexts(*latest.trigger);
    else
        ShowFor(latest.trigger, latest.point);
}
