/*
 * Sells carry capacity at a spot: entering it shows the panel, leaving it tells the panel so, and
 * the button asks PlayerMubbleCarrier for the purchase. The carrier holds both capacity and price;
 * a purchase comes back as OnCarryChanged, which redraws the button's price.
 */
#include "mubbles/inventory/carry_upgrades.hpp"

#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "services/effects/punch.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

void CarryUpgradeTrigger::OnPlayerEnter()
{
    if (CarryUpgradePanel* panel = CarryUpgradePanel::Instance())
        panel->Show(this);
}

void CarryUpgradeTrigger::OnPlayerExit()
{
    if (CarryUpgradePanel* panel = CarryUpgradePanel::Instance())
        panel->OnSpotLeft(*this);
}

void CarryUpgradePanel::Wake()
{
    // A panel that fails to claim the instance skips the base Wake.
    if (ClaimInstance())
        SpotPanel::Wake();
}

void CarryUpgradePanel::Redraw()
{
    if (PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance())
        carrier->UpdateCarryUI(false);
}

void CarryCashButton::UpdateUI()
{
    if (const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance())
        SetText(_priceText, NumberFormatter::Money(carrier->GetCurrentPrice()));
}

void CarryCashButton::OnBuyClicked()
{
    // TryUpgradeCarry raises OnCarryChanged before it returns, so the price is already the new one
    // when the punch starts.
    if (PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance(); carrier && carrier->TryUpgradeCarry())
        PlayPurchaseAnimation();
}

void CarryCashButton::PlayPurchaseAnimation()
{
    PlayPunch(_buyButton, _punchScale, _punchDuration);
}

void CarryCashButton::Begin()
{
    OnClick(_buyButton, *this, &CarryCashButton::OnBuyClicked);
    if (PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance())
        carrier->OnCarryChanged.Subscribe(*this, &CarryCashButton::OnCarryChanged);
    // The event reports changes only, so the first price has to be drawn here.
    UpdateUI();
}
