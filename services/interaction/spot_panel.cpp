/*
 * Opens and closes a window through one pop-up animation, whose completion callbacks set and clear
 * the visible flag. The spot that opened it and the close by hand are remembered together, and
 * both decide whether the next request to open is refused.
 */
#include "services/interaction/spot_panel.hpp"

#include "engine/ui/button.hpp"
#include "services/interaction/proximity_spot.hpp"

bool SpotPanel::IsActiveForTrigger(const ProximitySpot* trigger) const
{
    return trigger && currentTrigger.Get() == trigger;
}

void SpotPanel::Show(ProximitySpot* trigger)
{
    if (popUp.IsAnimating() || (closedManually && IsActiveForTrigger(trigger)))
        return;
    currentTrigger = trigger;
    closedManually = false;
    Redraw();
    popUp.Open(*_panelRoot, _showDuration, _showEase).OnDone(*this, [this] {
        visible = true;
        OnOpened();
        OnPanelShown.Raise();
    });
}

void SpotPanel::Hide()
{
    Close(false);
}

void SpotPanel::CloseManually()
{
    Close(true);
}

void SpotPanel::ResetManualClose()
{
    currentTrigger = nullptr;
    closedManually = false;
}

void SpotPanel::OnSpotLeft(const ProximitySpot& trigger)
{
    // After a close by hand this Hide finds nothing to close; the reset below is what lets the
    // next entry open the window.
    if (IsActiveForTrigger(&trigger))
        Hide();
    ResetManualClose();
}

void SpotPanel::Wake()
{
    if (!_panelRoot)
        _panelRoot = Owner();
    popUp.CloseAtOnce(*_panelRoot);
}

void SpotPanel::Begin()
{
    if (_closeButton)
        _closeButton->Clicked.Subscribe(*this, &SpotPanel::CloseManually);
}

void SpotPanel::Close(bool byHand)
{
    // During an opening `visible` is still false, so the animation is checked too, and a half-open
    // window can be closed.
    if (!visible && !popUp.IsAnimating())
        return;
    closedManually = closedManually || byHand;
    popUp.Close(*_panelRoot, _hideDuration, _hideEase).OnDone(*this, [this, byHand] {
        visible = false;
        // A close by hand keeps the spot, because Show compares against it to refuse reopening.
        if (!byHand)
            currentTrigger = nullptr;
    });
}
