#pragma once

#include "engine/core/event.hpp"
#include "services/interaction/proximity_spot.hpp"

/// Picks the prompt's action word. Only Sell shows a price.
enum class InteractionType { Buy, Sell, Place, Steal, Open };

/// Base of everything in the world that the player uses by holding the shared prompt.
class InteractionTrigger : public ProximitySpot {
public:
    /// Shown as it is, so store it translated.
    std::string characterName;
    int price = 0;
    InteractionType interactionType = InteractionType::Buy;
    /// Where the prompt floats; without one, 2 m above the trigger.
    Ref<Object> panelPoint;
    Event<> onInteractionComplete;

    const std::string& CharacterName() const { return characterName; }
    int Price() const { return price; }
    InteractionType Type() const { return interactionType; }
    Object* PanelPoint() const { return panelPoint; }

    /// A prompt that is already up redraws only on InteractionPanel::RefreshIfActive.
    void SetData(std::string name, int newPrice, InteractionType type);

    /// Prompts go away by themselves once this is false: by default, when the trigger is switched off or the player
    /// has left. A trigger that can be unavailable adds that to it.
    virtual bool WantsPrompt() const;

    /// The prompt calls this after a full hold, once it has disappeared.
    virtual void OnInteractionCompleted();

protected:
    /// Takes the registered player even when `autoFindPlayer` is off, and starts following the language.
    void Begin() override;
    /// On a change of language, just before the shared prompt is redrawn if it shows this trigger, so that the whole
    /// prompt reads in the new language at once. A trigger that stores its name translated sets it again here.
    virtual void Retranslate() {}
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
    void DrawGizmos() override;

    /// Hides the shared prompt if it is up for this trigger.
    void HidePrompt();
};
