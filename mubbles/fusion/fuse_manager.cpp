/*
 * Rolls what a fusion gives. The rarities are averaged on a doubling scale; the whole part of the
 * average picks the tier and its config row, and the fraction raises the chance of moving up. Each
 * roll then changes that tier's pity counter, which is saved at once and feeds the next chance.
 * The counters are read back in Wake.
 */
#include "mubbles/fusion/fuse_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/core/random.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

namespace {

constexpr float TopTier = MubbleRarityCount - 1;

std::string PityKey(int tier)
{
    // Keyed by tier alone, so all machines share the same pity.
    return fmt::format("{}{}", FuseManager::PityKeyPrefix, tier);
}

std::vector<MubbleRarity> RaritiesOf(std::span<const MubbleData* const> creatures)
{
    // Empty cells are dropped here, so an average covers just the creatures present.
    std::vector<MubbleRarity> rarities;
    for (const MubbleData* creature : creatures) {
        if (creature)
            rarities.push_back(creature->rarity);
    }
    return rarities;
}

std::string ListOf(std::span<const MubbleRarity> rarities)
{
    std::string list;
    for (const MubbleRarity rarity : rarities)
        list.append(list.empty() ? "" : ", ").append(NameOf(rarity));
    return list;
}

} // namespace

float FuseManager::CalculateAverageRarity(std::span<const MubbleRarity> inputs)
{
    // Avoids dividing by zero; the answer is the same as for inputs of rarity 0 only.
    if (inputs.empty())
        return 0;
    double sum = 0;
    for (const MubbleRarity rarity : inputs)
        sum += std::exp2(static_cast<double>(rarity));
    // Rarities 0, 0, 0 and 3 give log2((1 + 1 + 1 + 8) / 4), about 1.46, where a plain mean would
    // give 0.75.
    return std::clamp(static_cast<float>(std::log2(sum / static_cast<double>(inputs.size()))), 0.0f, TopTier);
}

float FuseManager::CalculateAverageRarity(std::span<const MubbleData* const> inputs)
{
    return CalculateAverageRarity(RaritiesOf(inputs));
}

MubbleRarity FuseManager::TierOf(float averageRarity)
{
    // Rounds down without a range check and relies on the average having been clamped: 1.46 is
    // tier 1.
    return static_cast<MubbleRarity>(FloorToInt(averageRarity));
}

float FuseManager::GetUpgradeChance(MubbleRarity rarity) const
{
    if (!IsKnown(rarity))
        return 0;
    if (IsGuaranteedUpgrade(rarity))
        return 100;
    // Tier 1 after three failures has 50 + 3 * 5 = 65 percent.
    return std::clamp(_baseUpgradeChance[static_cast<int>(rarity)] + GetPityBonusChance(rarity), 0.0f, 100.0f);
}

float FuseManager::GetDynamicUpgradeChance(float rarityIndex) const
{
    // There is no tier above the top one to move up to.
    if (rarityIndex >= TopTier)
        return 0;
    const float chance = GetUpgradeChance(TierOf(rarityIndex));
    const float wayToNextTier = rarityIndex - std::floor(rarityIndex);
    // The fraction closes up to nine tenths of the gap to 100. An average of 1.46 with a tier
    // chance of 50 gives 50 + 0.46 * 50 * 0.9 = 70.7. The cap holds at the pity threshold too.
    return std::clamp(chance + wayToNextTier * (100 - chance) * 0.9f, 0.0f, 99.0f);
}

int FuseManager::GetPityCount(MubbleRarity rarity) const
{
    return IsKnown(rarity) ? pityCounters[static_cast<int>(rarity)] : 0;
}

float FuseManager::GetPityBonusChance(MubbleRarity rarity) const
{
    return static_cast<float>(GetPityCount(rarity)) * PityStepPercent;
}

const RarityFusionConfig* FuseManager::GetFusionConfig(MubbleRarity rarity) const
{
    const auto row = std::ranges::find(_fusionConfigs, rarity, &RarityFusionConfig::rarity);
    // Points into _fusionConfigs, so it is good only until that list changes.
    return row == _fusionConfigs.end() ? nullptr : &*row;
}

const MubbleData* FuseManager::DetermineFusionResult(std::span<const MubbleData* const> inputs)
{
    const std::vector<MubbleRarity> rarities = RaritiesOf(inputs);
    if (rarities.empty())
        return nullptr;

    const float average = CalculateAverageRarity(rarities);
    const MubbleRarity tier = TierOf(average);
    const float chance = GetDynamicUpgradeChance(average);
    Log::Info("[FuseManager] Inputs: {} => Float: {} => Tier: {} Chance: {}%", ListOf(rarities),
              NumberText::Local(average, "F2"), NameOf(tier), NumberText::Local(chance, "F1"));

    const RarityFusionConfig* row = GetFusionConfig(tier);
    // Leaves before the roll, so a tier without a row keeps its pity as it was.
    if (!row)
        return nullptr;
    // The strict comparison means a chance of 0 cannot win, so the top tier never moves up and the
    // tier + 1 below stays a real rarity. A row without a next kind counts as a failure and adds
    // pity.
    const bool upgraded = chance > Random::Range(0.0f, 100.0f) && row->nextTierDrop;
    ReportFusionResult(tier, upgraded ? static_cast<MubbleRarity>(static_cast<int>(tier) + 1) : tier);
    return upgraded ? row->nextTierDrop : row->SameTierDrop();
}

void FuseManager::ReportFusionResult(MubbleRarity inputRarity, MubbleRarity resultRarity)
{
    if (resultRarity > inputRarity) {
        ResetPity(inputRarity);
        Log::Info("[FuseManager] Upgrade Successful! Pity reset for {}.", NameOf(inputRarity));
    } else {
        IncrementPity(inputRarity);
        Log::Info("[FuseManager] Upgrade Failed. Pity incremented for {}.", NameOf(inputRarity));
    }
}

void FuseManager::IncrementPity(MubbleRarity rarity)
{
    // By way of a double, so that it stops at the largest count.
    SetPity(rarity, ToInt(GetPityCount(rarity) + 1.0));
}

void FuseManager::SavePity(MubbleRarity rarity) const
{
    TovaskSDK::Prefs().SetInt(PityKey(static_cast<int>(rarity)), GetPityCount(rarity), true);
}

void FuseManager::LoadPityCounters()
{
    for (int tier = 0; tier < MubbleRarityCount; ++tier)
        pityCounters[tier] = Saved::Count(PityKey(tier), std::numeric_limits<int>::max());
    Log::Info("[FuseManager] Loaded Pity Counters.");
}

void FuseManager::Wake()
{
    // Only the instance that claims the role loads the counters.
    if (ClaimInstance())
        LoadPityCounters();
}

void FuseManager::SetPity(MubbleRarity rarity, int count)
{
    if (!IsKnown(rarity))
        return;
    pityCounters[static_cast<int>(rarity)] = count;
    SavePity(rarity);
}
