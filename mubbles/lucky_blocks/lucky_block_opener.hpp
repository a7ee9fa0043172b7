#pragma once

#include "engine/core/single_instance.hpp"
#include "mubbles/lucky_blocks/drop_table.hpp"
#include "mubbles/lucky_blocks/lucky_block_show.hpp"

class MubbleDatabase;

/// Turns a block into a creature on the ground. The winner is rolled first, but nothing is spent or saved until the
/// show has ended. At start it also puts back the pending prizes of earlier runs.
class LuckyBlockOpener : public Component, public SingleInstance<LuckyBlockOpener> {
public:
    /// The order breaks ties of pity.
    std::vector<LuckyBlockDropItem> dropTable;

    bool enableFirstTimeRig = true;
    /// Need not be in the table.
    const MubbleData* firstTimeGuaranteedDrop = nullptr;
    /// Shown after the roulette of the first opening.
    const MubbleData* firstTimeShowoffMubble = nullptr;
    /// A few of these are shown before a win of the table's lowest rarity.
    std::vector<const MubbleData*> topMubblesForCommonShowoff;
    int commonShowoffCount = 3;

    /// For pending prizes that are not in the table.
    const MubbleDatabase* database = nullptr;
    /// The carrier's object when empty. Without any there is no show.
    Ref<Object> playerTransform;
    LuckyBlockShow show;
    /// The height at which the prize is put down.
    float spawnY = 0;

    bool IsOpening() const { return opening.IsRunning(); }
    void Open();
    /// Rolls without opening anything. Null when nothing can drop.
    const MubbleData* GetRandomMubble() const;
    /// Looks in the table only.
    const MubbleData* GetMubbleByName(std::string_view mubbleName) const;
    /// The creatures of the table that have a model, in its order.
    std::vector<const MubbleData*> GetAllDropTableMubbles() const;
    bool IsLowestRarityInDropTable(const MubbleData* creature) const;

    /// Once per opening.
    void UpdatePityCounters(const MubbleData* winner) const;
    /// Records it as pending, and puts it down where the block landed.
    void SpawnWinningMubble(const MubbleData* winner) const;
    /// The kind must have a pickup template.
    static void SpawnMubblePickup(const MubbleData& kind, Vec3 position, const std::string& pendingId,
                                  bool disableDespawn);
    void TryRestorePendingMubble();

private:
    void Wake() override { ClaimInstance(); }
    void Begin() override;
    void OnDestroyed() override { show.CleanUp(); }

    bool IsFirstOpeningRigged() const;
    Routine OpenSequence(const MubbleData* winner);
    LuckyBlockShow::Cast CastFor(const MubbleData& winner) const;

    RoutineHandle opening;
};
