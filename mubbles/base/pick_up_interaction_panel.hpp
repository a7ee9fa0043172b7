#pragma once

#include "engine/core/single_instance.hpp"
#include "services/interaction/hold_prompt.hpp"

class BaseSlot;

/// The second prompt, held with F, which takes a slot's creature back. It and the main one stand side by side.
class PickUpInteractionPanel : public HoldPrompt, public SingleInstance<PickUpInteractionPanel> {
public:
    /// A prompt on a card of its own.
    static PickUpInteractionPanel& Create();

    /// Floats at `panelPoint`, or 2 m above the slot.
    void Show(BaseSlot* slot, Object* panelPoint);
    /// False while the prompt still scales in.
    bool IsActiveForSlot(const BaseSlot* slot) const;

private:
    void Wake() override;
    Key HoldKey() const override { return Key::F; }
    void UpdateTexts(const InteractionTrigger& trigger) override;
    void Confirm(InteractionTrigger& trigger) override;
};
