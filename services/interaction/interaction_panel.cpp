/*
 * Fills the shared hold prompt with a trigger's name, action and price, and reports a full hold
 * back to that trigger. HoldPrompt does the timing and animation and calls UpdateTexts and Confirm
 * from there.
 */
#include "services/interaction/interaction_panel.hpp"

#include "engine/ui/text.hpp"
#include "services/interaction/interaction_trigger.hpp"
#include "services/interaction/prompt_card.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"

namespace {

// Gives the key that UpdateTexts looks up in GameLocalization, not the final text. Sell takes the
// default branch.
std::string_view ActionWord(InteractionType type)
{
    switch (type) {
    case InteractionType::Buy: return "Get";
    case InteractionType::Place: return "Place";
    case InteractionType::Steal: return "Steal";
    case InteractionType::Open: return "Open";
    default: return "Sell:";
    }
}

} // namespace

InteractionPanel& InteractionPanel::Create()
{
    const PromptCard card = PromptCard::Build("InteractionPanel", "key_e");
    return card.CanvasObject().Add<InteractionPanel>([&](InteractionPanel& prompt) {
        card.WireTo(prompt);
        prompt.valueText = card.valueText;
    });
}

void InteractionPanel::Show(InteractionTrigger* trigger)
{
    // A null trigger gets as far as ShowFor, which ignores it.
    ShowFor(trigger, trigger ? trigger->PanelPoint() : nullptr);
}

void InteractionPanel::RefreshIfActive(const InteractionTrigger* trigger)
{
    if (IsShownFor(trigger))
        ShowTexts(*trigger);
}

void InteractionPanel::Wake()
{
    // Without the claim the base setup is skipped, so such a panel does not follow language
    // changes.
    if (ClaimInstance())
        HoldPrompt::Wake();
}

void InteractionPanel::UpdateTexts(const InteractionTrigger& trigger)
{
    if (nameText)
        nameText->text = trigger.CharacterName();
    if (actionText)
        actionText->text = GameLocalization::Get(ActionWord(trigger.Type()));
    if (valueText) {
        const bool isSale = trigger.Type() == InteractionType::Sell;
        // Set both ways on each update, because one card serves sales and other triggers in turn.
        valueText->Owner().SetActive(isSale);
        if (isSale)
            valueText->text = '$' + NumberFormatter::Format(trigger.Price());
    }
}

void InteractionPanel::Confirm(InteractionTrigger& trigger)
{
    trigger.OnInteractionCompleted();
}
