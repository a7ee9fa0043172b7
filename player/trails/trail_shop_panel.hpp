#pragma once

#include "engine/core/single_instance.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class CanvasGroup;
class TrailManager;
class TrailShopTrigger;
class TrailSlotUI;

/// The trail shop's window, with a row for each trail of the catalog. It opens and closes in real time, and an
/// opening cuts a closing short.
class TrailShopPanel : public Component, public SingleInstance<TrailShopPanel> {
public:
    /// After the trail manager.
    static constexpr int ExecutionOrder = -50;

    /// This component's object when empty.
    Ref<Object> _panelRoot;
    Ref<CanvasGroup> _panelCanvasGroup;
    Ref<Button> _closeButton;
    Ref<Object> _content;
    Ref<TrailSlotUI> _slotTemplate;
    /// The scene's when empty.
    Ref<TrailManager> _trailManager;
    bool _startClosed = true;
    float _closedScale = 0.88f;
    float _openDuration = 0.2f;
    float _closeDuration = 0.14f;
    Ease _openEase = Ease::OutBack;
    Ease _closeEase = Ease::InBack;

    /// Open or opening.
    bool IsOpen() const { return isVisible; }
    bool IsActiveForTrigger(const TrailShopTrigger* trigger) const;

    /// Ignored for the spot at which the window was closed by hand.
    void Show(TrailShopTrigger* trigger);
    void Hide();
    void CloseManually();
    /// Forgets the close by hand, and the spot too if it is this one.
    void ResetManualClose(const TrailShopTrigger* trigger);
    void RefreshSlots();

private:
    void Wake() override;

    void BuildSlots();
    void Close();

    std::vector<Ref<TrailSlotUI>> spawnedSlots;
    PopUp popUp{.realTime = true};
    Ref<TrailShopTrigger> currentTrigger;
    bool closedManually = false;
    bool isVisible = false;
};
