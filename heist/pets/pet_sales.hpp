#pragma once

#include <string>
#include <vector>

class PetCollection;
struct PetRecord;

/// What pets sell for. Only those in the inventory can be sold, never one in the pen.
namespace PetSales {

/// A pet is worth this many seconds of its income.
inline constexpr double SellPriceMultiplier = 100;

enum class SellAction {
    Selected,  ///< The pet in the hands.
    Inventory, ///< Every pet in the inventory.
};

/// What an action would sell now, oldest first, and for how much.
struct Offer {
    std::vector<std::string> uids;
    double price = 0;
};

double ValueOf(const PetRecord& pet);
Offer OfferFor(SellAction action, const PetCollection& collection);
/// Removes them and pays for all in one sum. False when there is nothing to sell, or no wallet.
bool Sell(SellAction action, PetCollection& collection);

} // namespace PetSales
