/*
 * Builds the rows once, on waking, and then opens and closes the window for the spots that call
 * it. The current spot and the mark of a close by hand work together: CloseManually keeps both, so
 * Show refuses that spot until ResetManualClose clears them when the player leaves.
 */
#include "player/trails/trail_shop_panel.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "player/trails/trail_manager.hpp"
#include "player/trails/trail_shop_trigger.hpp"
#include "player/trails/trail_slot_ui.hpp"
#include "services/ui/optional_parts.hpp"

void TrailShopPanel::Wake()
{
    if (!ClaimInstance(Duplicate::Disable)) {
        Log::Error("[TrailShopPanel] В сцене найдена вторая панель трейлов. Компонент выключен.");
        return;
    }
    if (!_panelRoot)
        _panelRoot = Owner();
    if (!_trailManager)
        _trailManager = TrailManager::Instance();
    // Has to be read before CloseAtOnce below, which may leave the object at its closed scale.
    popUp.openScale = _panelRoot->LocalScale();
    popUp.closedScale = _closedScale;
    popUp.fade = _panelCanvasGroup;

    OnClick(_closeButton, *this, &TrailShopPanel::CloseManually);
    BuildSlots();
    if (_startClosed)
        popUp.CloseAtOnce(*_panelRoot);
}

void TrailShopPanel::BuildSlots()
{
    if (!_trailManager || !_content || !_slotTemplate) {
        Log::Warning("[TrailShopPanel] Для создания слотов назначьте TrailManager, Content и шаблон слота.");
        return;
    }
    for (const TrailDefinition* trail : _trailManager->Trails()) {
        if (!trail)
            continue;
        TrailSlotUI& slot = Instantiate(*_slotTemplate, _content);
        slot.Owner().SetName(fmt::format("Trail_{}", trail->Id()));
        // The copy may come from an inactive template, so it is switched on explicitly. Bind then
        // gives it its trail and draws it.
        slot.Owner().SetActive(true);
        slot.Bind(trail, _trailManager);
        spawnedSlots.emplace_back(slot);
    }
    // A template that stands in the scene would show as an extra row, so it is switched off once
    // the copies are made.
    if (!_slotTemplate->Owner().IsTemplate())
        _slotTemplate->Owner().SetActive(false);
}

bool TrailShopPanel::IsActiveForTrigger(const TrailShopTrigger* trigger) const
{
    return trigger && currentTrigger == trigger;
}

void TrailShopPanel::Show(TrailShopTrigger* trigger)
{
    // After a close by hand at spot A, a call for A ends here, while a call for spot B opens the
    // window and clears the mark.
    if (!trigger || (closedManually && IsActiveForTrigger(trigger)))
        return;
    currentTrigger = trigger;
    closedManually = false;
    RefreshSlots();
    if (!_panelRoot)
        return;
    isVisible = true;
    popUp.Open(*_panelRoot, _openDuration, _openEase);
}

void TrailShopPanel::Hide()
{
    // The current spot matches itself, so this clears both the mark and the spot, and the same
    // spot can open the window again.
    ResetManualClose(currentTrigger);
    Close();
}

void TrailShopPanel::CloseManually()
{
    // Without a spot there is nothing to refuse later, so no mark is set.
    if (currentTrigger)
        closedManually = true;
    Close();
}

void TrailShopPanel::ResetManualClose(const TrailShopTrigger* trigger)
{
    closedManually = false;
    if (IsActiveForTrigger(trigger))
        currentTrigger = nullptr;
}

void TrailShopPanel::Close()
{
    isVisible = false;
    if (_panelRoot)
        popUp.Close(*_panelRoot, _closeDuration, _closeEase);
}

void TrailShopPanel::RefreshSlots()
{
    for (TrailSlotUI* slot : spawnedSlots) {
        if (slot)
            slot->Refresh();
    }
}
