/*
 * Holds the balance and passes each change through SetCash, which stores it, raises the event and
 * updates the label. Wake loads the balance without raising the event unless nothing was saved.
 */
#include "player/economy/cash_manager.hpp"

#include "engine/ui/text.hpp"
#include "services/effects/punch.hpp"
#include "services/shared/saved.hpp"
#include "services/text/number_formatter.hpp"

double CashManager::CashOrZero()
{
    const CashManager* wallet = Instance();
    return wallet ? wallet->cash : 0;
}

void CashManager::Wake()
{
    if (!ClaimInstance())
        return;
    const auto saved = Saved::Double(SaveKey, Saved::NumberStyle::Any);
    cash = saved.value_or(StartingCash);
    if (!saved)
        Save();
    RefreshLabel();
}

void CashManager::SetCash(double value)
{
    cash = value;
    Save();
    RefreshLabel();
}

bool CashManager::TrySpend(double amount)
{
    // An amount equal to the balance can be spent and leaves 0. A refused one changes, saves and
    // announces nothing.
    const bool isEnough = cash >= amount;
    if (isEnough)
        SetCash(cash - amount);
    return isEnough;
}

void CashManager::Save()
{
    Saved::SetDouble(SaveKey, cash, true);
    OnCashChanged.Raise(cash);
}

void CashManager::RefreshLabel()
{
    if (!_cashText)
        return;
    _cashText->text = NumberFormatter::Money(cash);
    PlayPunch(_cashText, _punchScale, _punchDuration);
}
