#pragma once

#include "engine/core/object.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/pointer.hpp"
#include "services/interaction/hold_fill.hpp"

class InteractionTrigger;
class Text;

/// Base of a prompt that floats beside one trigger at a time and is confirmed by holding it, with the pointer or, on
/// desktop, a key. It runs on game time, and goes away by itself when its trigger no longer wants it.
class HoldPrompt : public Component, public IPressHandler {
public:
    Ref<Text> nameText;
    Ref<Text> actionText;
    Ref<Image> fillImage;
    float holdDuration = 1.5f;
    /// The part that is scaled; this component's object when empty.
    Ref<Object> panelRoot;
    float showDuration = 0.3f;
    float hideDuration = 0.2f;
    float successPunchScale = 0.1f;
    float fillResetDuration = 0.15f;

    /// From the end of the scale-in to the end of the scale-out.
    bool IsVisible() const { return visible; }
    Object* PanelRoot() const { return panelRoot; }

    /// Also cancels a completed hold whose animation is still playing.
    void Hide();

protected:
    /// An override claims its instance and then calls this.
    void Wake() override;

    virtual Key HoldKey() const = 0;
    virtual void UpdateTexts(const InteractionTrigger& trigger) = 0;
    /// After a full hold, once the prompt has gone.
    virtual void Confirm(InteractionTrigger& trigger) = 0;

    /// Floats at `point`, or 2 m above the trigger. During an animation the request waits for its end.
    void ShowFor(InteractionTrigger* trigger, Object* point);
    bool IsShownFor(const InteractionTrigger* trigger) const;
    /// Updates the texts, and gives the card the size that they take.
    void ShowTexts(const InteractionTrigger& trigger);

private:
    enum class State { Hidden, Appearing, Shown, Completing, Disappearing };

    struct Request {
        Ref<InteractionTrigger> trigger;
        Ref<Object> point;
    };

    void Tick() override;
    void OnDestroyed() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    void ReadKey();
    void Complete();
    void Animate(State during, const Tween& animation);
    void OnAnimationEnded();
    void ServeWaitingRequest();

    State state = State::Hidden;
    bool visible = false;
    bool heldByKey = false;
    Ref<InteractionTrigger> currentTrigger;
    /// Oldest first.
    std::vector<Request> waiting;
    HoldFill hold;
    Tween currentTween;
};
