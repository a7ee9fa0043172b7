#pragma once

#include "engine/core/single_instance.hpp"
#include "services/interaction/proximity_spot.hpp"
#include "services/interaction/spot_panel.hpp"

class Text;

/// The spot at which the carry capacity is for sale.
class CarryUpgradeTrigger : public ProximitySpot {
private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};

/// The window of that spot. The labels in it belong to the carrier.
class CarryUpgradePanel : public SpotPanel, public SingleInstance<CarryUpgradePanel> {
private:
    void Wake() override;
    void Redraw() override;
};

/// Buys the next step of carry capacity. A refusal shows nothing.
class CarryCashButton : public Component {
public:
    Ref<Button> _buyButton;
    Ref<Text> _priceText;
    float _punchScale = 0.15f;
    float _punchDuration = 0.2f;

    void UpdateUI();
    void OnBuyClicked();
    void OnCarryChanged(int /*newCarry*/) { UpdateUI(); }
    void PlayPurchaseAnimation();

private:
    void Begin() override;
};
