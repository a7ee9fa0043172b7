/*
 * Shows one purchase of a fixed number of points and carries it out on a click. Changes of points,
 * cash or language all lead to UpdateUI, which works everything out afresh from the current state,
 * so a purchase needs no redraw of its own here.
 */
#include "player/speed/speed_upgrade_slot.hpp"

#include "engine/ui/image.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/speed/speed_manager.hpp"
#include "player/speed/speed_price_calculator.hpp"
#include "services/effects/punch.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

void SpeedUpgradeSlot::Begin()
{
    OnClick(_buyButton, *this, &SpeedUpgradeSlot::OnBuyClicked);
    if (SpeedManager* speed = SpeedManager::Instance())
        speed->OnSpeedChanged.Subscribe(*this, &SpeedUpgradeSlot::UpdateUI);
    if (CashManager* wallet = CashManager::Instance())
        wallet->OnCashChanged.Subscribe(*this, &SpeedUpgradeSlot::UpdateUI);
    // The price can read as a localized word, so a new language calls for a redraw.
    GameLocalization::LanguageChanged.Subscribe(*this, &SpeedUpgradeSlot::UpdateUI);
    // The events announce only later changes, so the first drawing is done here.
    UpdateUI();
}

void SpeedUpgradeSlot::SetSpeedAmount(int amount)
{
    _speedAmount = amount;
    UpdateUI();
}

void SpeedUpgradeSlot::UpdateUI()
{
    const double points = SpeedManager::PointsOrStarting();
    const bool isAffordable = SpeedPriceCalculator::CanAfford(points, _speedAmount);
    SetText(_currentSpeedText, NumberFormatter::Format(points));
    SetText(_newSpeedText, NumberFormatter::Format(points + _speedAmount));
    SetText(_priceText, SpeedPriceCalculator::FormatPrice(SpeedPriceCalculator::GetTotalPrice(points, _speedAmount)));
    SetInteractable(_buyButton, isAffordable);
    if (_buttonImage)
        _buttonImage->color = isAffordable ? _affordableColor : _unaffordableColor;
}

void SpeedUpgradeSlot::OnBuyClicked()
{
    SpeedManager* speed = SpeedManager::Instance();
    // The purchase itself decides whether the cash suffices, whatever the button showed, and the
    // punch plays only on success.
    if (speed && speed->TryAddSpeed(_speedAmount))
        PlayPunch(_buyButton, _punchScale, _punchDuration);
}
