#pragma once

#include "engine/core/single_instance.hpp"
#include "mubbles/catalog/mubble_data.hpp"

#include <array>
#include <span>

/// What the fusions of one tier give. Any of the kinds may be missing.
struct RarityFusionConfig {
    MubbleRarity rarity = MubbleRarity::Common;
    const MubbleData* weakDrop = nullptr;
    const MubbleData* strongDrop = nullptr;
    const MubbleData* nextTierDrop = nullptr;

    /// The result of a fusion that does not move up.
    const MubbleData* SameTierDrop() const { return strongDrop ? strongDrop : weakDrop; }
};

/// Decides what creatures fuse into. Their average rarity sets the tier and the chance of moving up from it, and each
/// failure improves that tier's chance until the next success. Chances are in percent.
class FuseManager : public Component, public SingleInstance<FuseManager> {
public:
    static constexpr std::string_view PityKeyPrefix = "FusePity_";
    static constexpr int PityStepPercent = 5;
    static constexpr int GuaranteedPityThreshold = 10;

    /// The first row of a tier serves it.
    std::vector<RarityFusionConfig> _fusionConfigs;
    /// By tier.
    std::array<float, MubbleRarityCount> _baseUpgradeChance{55, 50, 48, 45, 38, 35, 30, 25, 0};

    /// 0 to 8. Each rarity weighs twice the one below, so one rare input lifts the average by more than its share.
    static float CalculateAverageRarity(std::span<const MubbleRarity> inputs);
    /// The same for creatures, leaving out the missing ones.
    static float CalculateAverageRarity(std::span<const MubbleData* const> inputs);
    static MubbleRarity TierOf(float averageRarity);

    float GetUpgradeChance(MubbleRarity rarity) const;
    /// The tier's chance, raised by how far the average is on its way to the next tier. Never above 99.
    float GetDynamicUpgradeChance(float rarityIndex) const;
    int GetPityCount(MubbleRarity rarity) const;
    float GetPityBonusChance(MubbleRarity rarity) const;
    bool IsGuaranteedUpgrade(MubbleRarity rarity) const { return GetPityCount(rarity) >= GuaranteedPityThreshold; }
    const RarityFusionConfig* GetFusionConfig(MubbleRarity rarity) const;

    /// Rolls, and saves the tier's new pity. Null when the tier has no row, or the row not the kind that was rolled.
    const MubbleData* DetermineFusionResult(std::span<const MubbleData* const> inputs);
    /// A better result starts the input tier's pity over; any other adds to it.
    void ReportFusionResult(MubbleRarity inputRarity, MubbleRarity resultRarity);

    /// These two save. A value that is no rarity has no pity.
    void ResetPity(MubbleRarity rarity) { SetPity(rarity, 0); }
    void IncrementPity(MubbleRarity rarity);
    void SavePity(MubbleRarity rarity) const;
    void LoadPityCounters();

private:
    void Wake() override;

    void SetPity(MubbleRarity rarity, int count);

    /// By tier: the failures since its last success.
    std::array<int, MubbleRarityCount> pityCounters{};
};
