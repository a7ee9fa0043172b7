#include "services/interaction/interaction_trigger.hpp"

#include "engine/core/gizmos.hpp"
#include "services/interaction/interaction_panel.hpp"
#include "services/text/game_localization.hpp"

void InteractionTrigger::SetData(std::string name, int newPrice, InteractionType type)
{
    characterName = std::move(name);
    price = newPrice;
    interactionType = type;
}

bool InteractionTrigger::WantsPrompt() const
{
    // Measured as well, because a trigger may have stopped tracking with the flag still set.
    return IsActiveAndEnabled() && playerInside && IsPlayerWithinRadius();
}

void InteractionTrigger::OnInteractionCompleted()
{
    onInteractionComplete.Raise();
}

void InteractionTrigger::Begin()
{
    FindPlayer();
    playerTransform = PlayerLookup::Find(playerTransform, {});
    // The prompt redraws itself on the change too, but it may hear of it before this trigger has its new name.
    GameLocalization::LanguageChanged.Subscribe(*this, [this] {
        Retranslate();
        if (InteractionPanel* panel = InteractionPanel::Instance())
            panel->RefreshIfActive(this);
    });
}

void InteractionTrigger::OnPlayerEnter()
{
    if (InteractionPanel* panel = InteractionPanel::Instance())
        panel->Show(this);
}

void InteractionTrigger::OnPlayerExit()
{
    HidePrompt();
}

void InteractionTrigger::DrawGizmos()
{
    Gizmos::WireSphere(Owner().Position(), detectionRadius, Colors::Yellow);
    if (panelPoint) {
        Gizmos::WireSphere(panelPoint->Position(), 0.2f, Colors::Cyan);
        Gizmos::Line(Owner().Position(), panelPoint->Position(), Colors::Cyan);
    }
}

void InteractionTrigger::HidePrompt()
{
    if (InteractionPanel* panel = InteractionPanel::Instance(); panel && panel->IsActiveForTrigger(this))
        panel->Hide();
}
