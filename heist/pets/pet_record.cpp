/*
 * Works out a pet's income on demand from its kind, its size and the permanent boost.
 */
#include "heist/pets/pet_record.hpp"

#include "heist/eggs/egg_permanent_boosts.hpp"

double PetRecord::IncomePerSecond() const
{
    if (!Definition)
        return 0;
    const double sizeStat = EggSizeSystem::GetStatMultiplier(SizeMultiplier);
    return EggPermanentBoosts::ApplyIncomeMultiplier(Definition->incomePerSecond * sizeStat);
}
