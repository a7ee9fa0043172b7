#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

class Button;
class CashManager;
class PetPen;
class Text;

/// Sells one more place in the pet pen. The n-th place costs the n-th price.
class PetPenCapacityUpgradeButton : public Component {
public:
    /// When empty, the button on this object.
    Ref<Button> buyButton;
    Ref<Text> priceText;
    /// One that is negative or not finite counts as 0.
    std::vector<double> prices;

    bool IsMaxLevel() const { return CurrentUpgradeIndex() >= prices.size(); }
    double CurrentPrice() const;
    void OnBuyClicked();
    void Refresh();

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Tick() override;

    static std::size_t CurrentUpgradeIndex();
    void Subscribe();

    Subscriptions subscriptions;
    Ref<PetPen> subscribedPen;
    Ref<CashManager> subscribedCashManager;
};
