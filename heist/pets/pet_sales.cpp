/*
 * Turns the pets outside the pen into an offer, and an offer into cash. Sell takes its list from
 * OfferFor, the same method that can price a sale beforehand.
 */
#include "heist/pets/pet_sales.hpp"

#include "heist/eggs/egg_inventory.hpp"
#include "heist/pets/pet_collection.hpp"
#include "player/economy/cash_manager.hpp"

namespace PetSales {

double ValueOf(const PetRecord& pet)
{
    // An income of 2.5 a second gives 250, and a negative one gives 0.
    return std::max(0.0, pet.IncomePerSecond() * SellPriceMultiplier);
}

Offer OfferFor(SellAction action, const PetCollection& collection)
{
    const EggInventory* inventory = EggInventory::Instance();
    Offer offer;
    for (const PetRecord& pet : collection.Pets()) {
        // With no inventory instance, not being in the pen is enough.
        const bool isInInventory = !pet.Equipped && (!inventory || inventory->ContainsPet(pet.Uid));
        if (isInInventory && (action == SellAction::Inventory || pet.Uid == collection.SelectedUid())) {
            offer.uids.push_back(pet.Uid);
            offer.price += ValueOf(pet);
        }
    }
    return offer;
}

bool Sell(SellAction action, PetCollection& collection)
{
    const Offer offer = OfferFor(action, collection);
    CashManager* wallet = CashManager::Instance();
    if (!wallet || offer.uids.empty())
        return false;
    // Summed afresh, not taken from the offer, so a pet that has gone meanwhile isn't paid for.
    double total = 0;
    for (const std::string& uid : offer.uids) {
        // Each removal is announced, so a listener may have taken this one meanwhile.
        if (const PetRecord* pet = collection.Find(uid)) {
            total += ValueOf(*pet);
            collection.Remove(uid);
        }
    }
    wallet->Add(total);
    return true;
}

} // namespace PetSales
