/*
 * Prices points one at a time on an exponential curve, then discounts the sum.
 */
#include "player/speed/speed_price_calculator.hpp"

#include "player/economy/cash_manager.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"

namespace {

/// A thousand of the largest unit that has a letter.
constexpr double UnwritablePrice = 1e24;

double GetDiscount(int amount)
{
    // The larger threshold is tested first, or 10 would get the discount for 5.
    return amount >= 10 ? SpeedPriceCalculator::Discount10 : amount >= 5 ? SpeedPriceCalculator::Discount5 : 1;
}

} // namespace

double SpeedPriceCalculator::GetPriceForOne(double currentSpeed)
{
    // At or below 20 points the price is 233; at 21 it is about 271.
    return std::pow(GrowthRate, std::max(0.0, currentSpeed - BaseSpeed)) * BasePrice;
}

double SpeedPriceCalculator::GetTotalPrice(double currentSpeed, int amount)
{
    double total = 0;
    // Five points from 20 add up to about 1,615, and the discount brings that to about 1,567.
    for (int i = 0; i < amount; ++i)
        total += GetPriceForOne(currentSpeed + i);
    return total * GetDiscount(amount);
}

bool SpeedPriceCalculator::CanAfford(double currentSpeed, int amount)
{
    const CashManager* wallet = CashManager::Instance();
    return wallet && GetTotalPrice(currentSpeed, amount) <= wallet->Cash();
}

std::string SpeedPriceCalculator::FormatPrice(double price)
{
    if (price >= UnwritablePrice && price > CashManager::CashOrZero())
        return GameLocalization::Get("MAX");
    return NumberFormatter::Money(price);
}
