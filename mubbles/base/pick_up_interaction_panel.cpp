/*
 * Adds to the slot a second hold prompt that hands the creature back through PickUpMubble.
 * Showing, holding and hiding come from HoldPrompt; the code here supplies the texts, the
 * confirmed action and the link to the main prompt's billboard.
 */
#include "mubbles/base/pick_up_interaction_panel.hpp"

#include "mubbles/base/base_slot.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "services/effects/billboards.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/optional_parts.hpp"

PickUpInteractionPanel& PickUpInteractionPanel::Create()
{
    // Right of the point, and the main prompt left of it.
    const PromptCard card = PromptCard::Build("PickUpInteractionPanel", "key_f", 1);
    return card.CanvasObject().Add<PickUpInteractionPanel>([&](HoldPrompt& prompt) { card.WireTo(prompt); });
}

void PickUpInteractionPanel::Show(BaseSlot* slot, Object* panelPoint)
{
    const InteractionPanel* main = InteractionPanel::Instance();
    // The link is renewed at each Show, and skipped if the main prompt or its billboard does not
    // exist.
    if (auto* mainBillboard = main ? main->Owner().Get<InteractionPanelBillboard>() : nullptr)
        mainBillboard->partner = PanelRoot()->Get<RectTransform>();
    ShowFor(slot, panelPoint);
}

bool PickUpInteractionPanel::IsActiveForSlot(const BaseSlot* slot) const
{
    return IsShownFor(slot);
}

void PickUpInteractionPanel::Wake()
{
    // An object that fails to claim the instance skips the prompt's setup.
    if (ClaimInstance())
        HoldPrompt::Wake();
}

void PickUpInteractionPanel::UpdateTexts(const InteractionTrigger& trigger)
{
    if (const MubbleData* kind = static_cast<const BaseSlot&>(trigger).CurrentMubble())
        SetText(nameText, kind->mubbleName);
    SetText(actionText, GameLocalization::Get("Pick Up"));
}

void PickUpInteractionPanel::Confirm(InteractionTrigger& trigger)
{
    // The cast holds because Show accepts only a BaseSlot as the trigger.
    static_cast<BaseSlot&>(trigger).PickUpMubble();
}
