/*
 * Sells pen places for cash and keeps the price label and the button in step with the game. The
 * pen's count of bought places doubles as the index of the next price, so no progress is stored
 * here. Events of the pen, the wallet and the language lead to Refresh, and Tick subscribes anew
 * when either instance has been replaced.
 */
#include "heist/pets/pet_pen_capacity_upgrade_button.hpp"

#include "engine/ui/text.hpp"
#include "heist/pets/pet_pen.hpp"
#include "player/economy/cash_manager.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

double PetPenCapacityUpgradeButton::CurrentPrice() const
{
    // At the top level the index lies past the end of the prices, so the check must come before
    // the lookup. With prices 100 and 250 and one place bought, this gives 250.
    const double price = IsMaxLevel() ? 0 : prices[CurrentUpgradeIndex()];
    return std::isfinite(price) ? std::max(0.0, price) : 0;
}

void PetPenCapacityUpgradeButton::OnBuyClicked()
{
    PetPen* pen = PetPen::Instance();
    CashManager* wallet = CashManager::Instance();
    if (!pen || !wallet || IsMaxLevel())
        return;
    // Kept from before the purchase, because a gained place moves CurrentPrice on, while a refund
    // must equal the sum spent.
    const double price = CurrentPrice();
    if (wallet->TrySpend(price) && !pen->IncreaseCapacity())
        wallet->Add(price);
    Refresh();
}

void PetPenCapacityUpgradeButton::Refresh()
{
    const PetPen* pen = PetPen::Instance();
    const CashManager* wallet = CashManager::Instance();
    // Without a pen a price is shown rather than MAX, but the button stays disabled.
    const bool open = !pen || !IsMaxLevel();
    SetText(priceText, open ? NumberFormatter::Money(CurrentPrice()) : GameLocalization::Get("MAX"));
    SetInteractable(buyButton, open && pen && wallet && wallet->Cash() >= CurrentPrice());
}

void PetPenCapacityUpgradeButton::Wake()
{
    if (!buyButton)
        buyButton = Owner().Get<Button>();
}

void PetPenCapacityUpgradeButton::OnEnabled()
{
    Subscribe();
}

void PetPenCapacityUpgradeButton::OnDisabled()
{
    subscriptions.Clear();
}

void PetPenCapacityUpgradeButton::Tick()
{
    if (subscribedPen != PetPen::Instance() || subscribedCashManager != CashManager::Instance())
        Subscribe();
}

std::size_t PetPenCapacityUpgradeButton::CurrentUpgradeIndex()
{
    const PetPen* pen = PetPen::Instance();
    return pen ? pen->PurchasedCapacityUpgrades() : 0;
}

void PetPenCapacityUpgradeButton::Subscribe()
{
    // Without this, a second call would leave the handlers subscribed twice.
    subscriptions.Clear();
    subscribedPen = PetPen::Instance();
    subscribedCashManager = CashManager::Instance();

    const auto refresh = [this] { Refresh(); };
    GameLocalization::LanguageChanged.Subscribe(subscriptions, refresh);
    if (subscribedPen)
        subscribedPen->CapacityChanged.Subscribe(subscriptions, refresh);
    if (subscribedCashManager)
        subscribedCashManager->OnCashChanged.Subscribe(subscriptions, refresh);
    OnClick(buyButton, subscriptions, [this] { OnBuyClicked(); });
    Refresh();
}
