#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

class BaseSlot;
class MubbleDatabase;
class PlayerMubbleCarrier;
struct MubbleData;

/// The player's home in the Mubble loop: it pays its slots their income, saves and loads them, and stores the creature
/// that the player carries in. There is one, to be had from Scene::Find.
class PlayerBase : public Component {
public:
    static constexpr std::string_view SaveKeyPrefix = "base_slot_";
    static constexpr std::string_view SaveKeyMoney = "_money";
    static constexpr std::string_view SaveKeyLevel = "_level";
    static constexpr std::string_view SaveKeyMigrated = "base_slots_migrated";

    std::vector<Ref<BaseSlot>> initialSlots;
    /// Without it nothing is loaded, and so nothing is saved over what is stored.
    const MubbleDatabase* database = nullptr;
    /// The box in which a carried creature is stored, on the world's axes.
    Vec3 detectionBoxSize{6, 4, 6};
    Vec3 detectionBoxOffset;
    std::string playerTag = "Player";
    /// Seconds of game time.
    float incomeInterval = 1;

    /// For the scene; it comes just before its twin.
    Event<const MubbleData*> onMubblePlaced;
    Event<const MubbleData*, BaseSlot*> OnMubblePlacedEvent;

    /// The initial slots, then the others as they were registered.
    const std::vector<Ref<BaseSlot>>& Slots() const { return slots; }
    int TotalSlotsCount() const { return static_cast<int>(slots.size()); }
    int OccupiedSlotsCount() const;
    /// Without the rebirth multiplier.
    double TotalIncomePerSecond() const;
    double TotalAccumulatedMoney() const;
    std::vector<const MubbleData*> GetOccupiedMubbles() const;
    /// The first, or null.
    BaseSlot* GetFreeSlot() const;

    /// A slot registered after the base has started is not loaded.
    void RegisterSlot(BaseSlot* slot);
    void ClearUpgradeSlots();
    void SetPlayer(Object* player);

    /// Puts the held creature in the first free slot, at level 1.
    bool TryPlaceMubble(PlayerMubbleCarrier* carrier);
    /// Saves, and raises the two events.
    void NotifyMubblePlaced(const MubbleData* data, BaseSlot* slot);
    void OnSlotMubbleSold(const MubbleData* /*data*/) { Save(); }

    void Save() const;
    void Load();
    /// Leaves the slots in memory as they are.
    void ClearSaves() const;

private:
    void Begin() override;
    void Tick() override;
    void DrawGizmos() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { Save(); }

    void EnsureSlotsInitialized();
    bool AddSlot(BaseSlot* slot);
    void CheckPlayerEntry();
    void UpdateIncome();
    void MigrateLegacySaves() const;
    void LoadSlot(BaseSlot& slot) const;

    std::vector<Ref<BaseSlot>> slots;
    bool slotsInitialized = false;
    bool loaded = false;
    float incomeTimer = 0;
    Ref<Object> playerTransform;
    Ref<PlayerMubbleCarrier> playerCarrier;
};
