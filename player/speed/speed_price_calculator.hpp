#pragma once

#include <string>

/// What speed points cost in the shop. Each point is priced at the level it is bought at.
namespace SpeedPriceCalculator {

inline constexpr double BasePrice = 233;
inline constexpr double GrowthRate = 1.164;
inline constexpr double BaseSpeed = 20;
inline constexpr double Discount5 = 0.97;
inline constexpr double Discount10 = 0.94;

/// Infinite from about 4,700 points on, which treadmills soon pass.
double GetPriceForOne(double currentSpeed);
double GetTotalPrice(double currentSpeed, int amount);
/// False without a wallet.
bool CanAfford(double currentSpeed, int amount);
/// A price too long for the short number form reads "MAX", unless the wallet can pay it.
std::string FormatPrice(double price);

} // namespace SpeedPriceCalculator
