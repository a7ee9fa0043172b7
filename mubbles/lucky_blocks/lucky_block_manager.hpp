#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"

/// A prize that lies in the world and has not been taken yet.
struct PendingMubbleData {
    /// A GUID.
    std::string id;
    std::string mubbleName;
    Vec3 position;

    /// With a new id.
    PendingMubbleData(std::string mubbleName, Vec3 position);
    PendingMubbleData(std::string id, std::string mubbleName, Vec3 position);
};

/// Keeps what lucky blocks must remember, and saves each change at once: the blocks owned, the openings so far, each
/// creature's pity, and the pending prizes, which include those of the fuse machine.
class LuckyBlockManager : public Component, public SingleInstance<LuckyBlockManager> {
public:
    static constexpr std::string_view SaveKey = "LuckyBlockCount";
    static constexpr std::string_view SaveKeyFirstTimeOpened = "LuckyBlockFirstTimeOpened";
    static constexpr std::string_view SaveKeyTotalOpenings = "LuckyBlockTotalOpenings";
    static constexpr std::string_view SaveKeyPityCount = "LuckyBlockPityCount";
    static constexpr std::string_view SaveKeyPityPrefix = "LuckyBlockPity_";
    static constexpr std::string_view SaveKeyPendingCount = "LuckyBlockPendingCount";
    static constexpr std::string_view SaveKeyPendingPrefix = "LuckyBlockPending_";

    /// The blocks of a player who has no count saved.
    int _initialCount = 0;

    /// The new count. Loading does not raise it.
    Event<int> OnCountChanged;

    int Count() const { return count; }
    bool HasAny() const { return count > 0; }
    void Add(int amount);
    /// False when there is none.
    bool Use();

    int TotalOpenings() const { return totalOpenings; }
    bool HasOpenedBefore() const { return hasOpenedBefore; }
    bool IsFirstTimeOpening() const { return !hasOpenedBefore; }
    void IncrementTotalOpenings();
    void MarkAsOpened();

    /// The openings in a row that did not give this creature.
    int GetPityCounter(std::string_view mubbleName) const;
    void SetPityCounter(std::string_view mubbleName, int value);
    void ResetPityCounter(std::string_view mubbleName);

    bool HasPendingMubbles() const { return !pendingMubbles.empty(); }
    /// A copy, oldest first.
    std::vector<PendingMubbleData> GetPendingMubbles() const { return pendingMubbles; }
    /// Returns the new record's id.
    std::string AddPendingMubble(std::string mubbleName, Vec3 position);
    void RemovePendingMubbleById(std::string_view id);

    void Save() const;
    void SavePendingMubbles() const;
    void SavePityCounters() const;
    /// Forgets everything, and leaves no blocks.
    void ClearSaves();

private:
    struct Pity {
        std::string mubbleName;
        int counter = 0;
    };

    void Wake() override;

    void SetCount(int value);
    void PutPityCounter(std::string_view mubbleName, int value);
    void ClearAllPendingMubbles();
    void ClearAllPityCounters();

    void Load();
    void LoadPendingMubbles();
    void LoadFirstTimeFlag();
    void LoadPityCounters();
    void LoadTotalOpenings();

    int count = 0;
    bool hasOpenedBefore = false;
    int totalOpenings = 0;
    std::vector<PendingMubbleData> pendingMubbles;
    /// In the order the names first came.
    std::vector<Pity> pityCounters;
};
