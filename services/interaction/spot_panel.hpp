#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class ProximitySpot;

/// Base of a shop window that is open while the player stands at a spot. Closed by hand, it stays closed until the
/// player has left that spot. The spot calls `Show` on entry and `OnSpotLeft` on exit.
class SpotPanel : public Component {
public:
    /// The part that is scaled; this component's object when empty.
    Ref<Object> _panelRoot;
    Ref<Button> _closeButton;
    float _showDuration = 0.3f;
    float _hideDuration = 0.2f;
    Ease _showEase = Ease::OutBack;
    Ease _hideEase = Ease::InBack;

    /// An opening has finished.
    Event<> OnPanelShown;

    /// From the end of the opening to the end of the closing.
    bool IsVisible() const { return visible; }
    bool ClosedManually() const { return closedManually; }
    bool IsActiveForTrigger(const ProximitySpot* trigger) const;

    /// Ignored while the window animates.
    void Show(ProximitySpot* trigger);
    void Hide();
    void CloseManually();
    /// Forgets the spot and the close by hand.
    void ResetManualClose();
    void OnSpotLeft(const ProximitySpot& trigger);

protected:
    /// An override claims its instance and then calls this.
    void Wake() override;
    void Begin() override;

    /// Before each opening.
    virtual void Redraw() {}
    /// When an opening has finished, before OnPanelShown.
    virtual void OnOpened() {}

private:
    void Close(bool byHand);

    PopUp popUp{.opensFromClosedScale = false, .switchesOff = false};
    Ref<ProximitySpot> currentTrigger;
    bool visible = false;
    bool closedManually = false;
};
