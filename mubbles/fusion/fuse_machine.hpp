#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/fusion/fuse_time.hpp"

#include <array>

class MubbleDatabase;
class Text;

/// Turns four creatures into one. The result is rolled at the start and due by the wall clock, so a fusion goes on
/// while the game is closed. One whose result cannot be made leaves its ingredients in the cells.
class FuseMachine : public Component {
public:
    static constexpr int SlotCount = 4;
    /// Null is an empty cell.
    using Cells = std::array<const MubbleData*, SlotCount>;

    /// Begins the machine's save keys, so each machine needs its own.
    std::string _machineId = "Machine_1";
    /// The machine's own position when empty.
    Ref<Object> _resultSpawnPoint;
    /// Optional; it jumps when a result comes out.
    Ref<Object> _machineModel;
    /// Shown while fusing.
    std::vector<Ref<Text>> _worldTimerTexts;
    float _jumpPower = 1;
    float _jumpDuration = 0.5f;
    /// The game's catalog when empty.
    const MubbleDatabase* _database = nullptr;

    /// After loading, and after every change of the cells, the state or the end time.
    Event<> OnStateChanged;

    static TimeSpan GetFusionDuration(MubbleRarity rarity);

    const Cells& Slots() const { return slots; }
    const Cells& GetSlots() const { return slots; }
    /// Null also for an index that is no cell.
    const MubbleData* GetSlot(int index) const;
    int GetFilledCount() const;
    bool IsFull() const { return GetFilledCount() == SlotCount; }
    bool IsEmpty() const { return GetFilledCount() == 0; }
    bool IsFusing() const { return isFusing; }

    /// Both are refused while fusing.
    bool TryAddIngredient(const MubbleData* data);
    const MubbleData* RemoveIngredient(int index);

    /// Does nothing unless the machine is full and idle.
    void StartFusion();
    void ReduceFusionTime(TimeSpan reduction);
    TimeSpan GetRemainingTime() const;
    /// How long the cells would take as they are; zero when all are empty.
    TimeSpan GetEstimatedDuration() const;

private:
    void Begin() override;
    void Tick() override;

    void FinishIfDue();
    void FinishFusion();
    bool TrySpawnResult();
    void RefreshWorldTimers();

    void Load();
    void Save() const;
    const MubbleData* LoadKind(std::string_view keyEnding);
    std::string KeyOf(std::string_view ending) const;

    Cells slots{};
    bool isFusing = false;
    TimeSpan fuseEndTime{0};
    const MubbleData* pendingResult = nullptr;
    std::chrono::seconds shownTime{-1};
};
