/*
 * Gives one roll in a batch a raised chance to come out big. BeginRefresh fixes that chance and
 * draws the index of the favoured roll, and the RollSize calls after it count through the batch.
 * Securing eggs changes only the saved counts, so they reach the chance at the next BeginRefresh.
 */
#include "heist/eggs/egg_size_pity_system.hpp"

#include "engine/core/math.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "heist/eggs/egg_size_system.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

namespace EggSizePitySystem {
namespace {

struct Refresh {
    int rollCount = 0;
    int currentRollIndex = 0;
    // -1 matches no roll, so until a refresh sets it RollSize is purely random.
    int pityRollIndex = -1;
    float pityChance = 0;
};

float EarnedChance()
{
    const int misses = NonBigSecuredSinceBig();
    // After a first big egg, 24 misses give 0.05 + 0.48 = 0.53 and the 25th makes it 1. Before it,
    // 9 misses give 0.87 and the 10th makes it 1.
    if (HasSecuredBig())
        return misses >= RepeatBigHardPity ? 1 : 0.05f + 0.02f * static_cast<float>(misses);
    return misses >= FirstBigHardPity ? 1 : 0.15f + 0.08f * static_cast<float>(misses);
}

} // namespace

void BeginRefresh(int totalEggCount)
{
    PerRun<Refresh>() = {.rollCount = std::max(totalEggCount, 0),
                         .pityRollIndex = totalEggCount > 0 ? Random::Range(0, totalEggCount) : -1,
                         .pityChance = EarnedChance()};
}

float RollSize()
{
    Refresh& refresh = PerRun<Refresh>();
    const bool isPityRoll = refresh.currentRollIndex == refresh.pityRollIndex;
    // The index stops at rollCount, one past the last favoured index possible, so surplus rolls
    // get no extra chance.
    if (refresh.currentRollIndex < refresh.rollCount)
        ++refresh.currentRollIndex;
    // The draw can be exactly 1, which must not break a certainty.
    const bool big = isPityRoll && (Random::Value() < refresh.pityChance || refresh.pityChance == 1);
    return big ? EggSizeSystem::RollBigSize() : EggSizeSystem::RollRandomSize();
}

void RegisterSecuredEgg(float sizeMultiplier)
{
    IPrefs& prefs = TovaskSDK::Prefs();
    if (EggSizeSystem::Clamp(sizeMultiplier) >= BigSizeThreshold) {
        prefs.SetInt(HasSecuredBigKey, 1, true);
        prefs.SetInt(NonBigSecuredKey, 0, true);
    } else {
        // Adding in floating point avoids the overflow that an int sum would have at the largest
        // count.
        prefs.SetInt(NonBigSecuredKey, ToInt(NonBigSecuredSinceBig() + 1.0), true);
    }
    prefs.Save();
}

bool HasSecuredBig()
{
    return Saved::Flag(HasSecuredBigKey);
}

int NonBigSecuredSinceBig()
{
    return std::max(Saved::Int(NonBigSecuredKey), 0);
}

float CurrentPityChance()
{
    return PerRun<Refresh>().pityChance;
}

} // namespace EggSizePitySystem
