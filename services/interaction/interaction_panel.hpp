#pragma once

#include "engine/core/single_instance.hpp"
#include "services/interaction/hold_prompt.hpp"

/// The main prompt, held with E. It shows any trigger's name and action word, and the price of a sale.
class InteractionPanel : public HoldPrompt, public SingleInstance<InteractionPanel> {
public:
    Ref<Text> valueText;

    /// A prompt on a card of its own.
    static InteractionPanel& Create();

    void Show(InteractionTrigger* trigger);
    /// False while the prompt still scales in.
    bool IsActiveForTrigger(const InteractionTrigger* trigger) const { return IsShownFor(trigger); }
    /// Call it when the data of a trigger has changed.
    void RefreshIfActive(const InteractionTrigger* trigger);

private:
    void Wake() override;
    Key HoldKey() const override { return Key::E; }
    void UpdateTexts(const InteractionTrigger& trigger) override;
    void Confirm(InteractionTrigger& trigger) override;
};
