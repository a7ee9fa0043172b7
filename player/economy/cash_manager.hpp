#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"

class Text;

/// The one wallet. Every change is saved, then announced, then shown.
class CashManager : public Component, public SingleInstance<CashManager> {
public:
    static constexpr std::string_view SaveKey = "cash";
    static constexpr double StartingCash = 400;

    /// Optional.
    Ref<Text> _cashText;
    float _punchScale = 0.2f;
    float _punchDuration = 0.3f;

    /// The new balance.
    Event<double> OnCashChanged;

    /// For those who only show what can be afforded: 0 while there is no wallet.
    static double CashOrZero();

    double Cash() const { return cash; }
    void SetCash(double value);
    void Add(double amount) { SetCash(cash + amount); }
    bool TrySpend(double amount);

private:
    void Wake() override;

    void Save();
    void RefreshLabel();

    double cash = 0;
};
