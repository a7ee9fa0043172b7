/*
 * Takes one machine from filled cells to a creature in the world. StartFusion has the FuseManager
 * roll the result at once and keeps it with an absolute end time; Tick and ReduceFusionTime then
 * measure that time against the clock through FinishIfDue, and FinishFusion hands the result over.
 * Each change is saved before OnStateChanged is raised, so listeners see a state that has already
 * been written. Begin only loads, so a fusion that came due while the game was closed ends on the
 * first Tick.
 */
#include "mubbles/fusion/fuse_machine.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/fusion/fuse_manager.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "mubbles/lucky_blocks/pending_pickup.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

using namespace std::chrono_literals;

namespace {

constexpr std::string_view IsFusingKey = "_IsFusing";
constexpr std::string_view EndTimeKey = "_EndTime";
constexpr std::string_view ResultKey = "_Result";

// With the default machine id, cell 2 is saved under "Machine_1_Slot_2".
std::string SlotKey(int index)
{
    return fmt::format("_Slot_{}", index);
}

bool IsCell(int index)
{
    return index >= 0 && index < FuseMachine::SlotCount;
}

std::string_view SavedNameOf(const MubbleData* kind)
{
    return kind ? std::string_view(kind->mubbleName) : "";
}

} // namespace

TimeSpan FuseMachine::GetFusionDuration(MubbleRarity rarity)
{
    constexpr std::chrono::minutes ByTier[] = {1min, 2min, 4min, 8min, 25min, 50min, 90min, 120min};
    // A negative value turns into a huge unsigned one, so the one comparison below catches both
    // ends of the table. Tier 4 takes 25 minutes.
    const auto tier = static_cast<std::size_t>(rarity);
    return tier < std::size(ByTier) ? ByTier[tier] : 1min;
}

const MubbleData* FuseMachine::GetSlot(int index) const
{
    return IsCell(index) ? slots[index] : nullptr;
}

int FuseMachine::GetFilledCount() const
{
    return SlotCount - static_cast<int>(std::ranges::count(slots, nullptr));
}

bool FuseMachine::TryAddIngredient(const MubbleData* data)
{
    // The IsFull check also protects the search below: without an empty cell it would return the
    // end of the array, and the write would land outside it.
    if (isFusing || !data || IsFull())
        return false;
    *std::ranges::find(slots, nullptr) = data;
    Save();
    OnStateChanged.Raise();
    return true;
}

const MubbleData* FuseMachine::RemoveIngredient(int index)
{
    if (isFusing || !IsCell(index))
        return nullptr;
    const MubbleData* removed = std::exchange(slots[index], nullptr);
    Save();
    OnStateChanged.Raise();
    return removed;
}

void FuseMachine::StartFusion()
{
    if (isFusing || !IsFull())
        return;
    FuseManager* rules = FuseManager::Instance();
    if (!rules) {
        Log::Error("[FuseMachine] There is no FuseManager, cannot fuse!");
        return;
    }

    // This may be null. The fusion still runs its time then, and FinishFusion leaves the
    // ingredients in place.
    pendingResult = rules->DetermineFusionResult(slots);
    fuseEndTime = FuseTime::Now() + GetEstimatedDuration();
    // Set before the next two calls: the remaining time reads as zero while idle, and Save writes
    // the end time and result only during a fusion.
    isFusing = true;
    RefreshWorldTimers();
    Save();
    OnStateChanged.Raise();
}

void FuseMachine::ReduceFusionTime(TimeSpan reduction)
{
    if (!isFusing)
        return;

    // Kept at zero or above because FuseTime::Encode has no room for a negative moment.
    fuseEndTime = std::max(fuseEndTime - reduction, TimeSpan::zero());
    RefreshWorldTimers();
    Save();
    // When this ends the fusion it raises OnStateChanged itself, so listeners hear of it twice in
    // one call and must bear that.
    FinishIfDue();
    OnStateChanged.Raise();
    Log::Info("[FuseMachine] Fusion time reduced by {} min.", reduction / 1.0min);
}

TimeSpan FuseMachine::GetRemainingTime() const
{
    return isFusing ? std::max(fuseEndTime - FuseTime::Now(), TimeSpan::zero()) : 0s;
}

TimeSpan FuseMachine::GetEstimatedDuration() const
{
    // Empty cells do not count. Rarities 0, 0 and 2 average log2((1 + 1 + 4) / 3) = 1, which is
    // tier 1 and takes 2 minutes.
    return IsEmpty() ? 0s : GetFusionDuration(FuseManager::TierOf(FuseManager::CalculateAverageRarity(slots)));
}

void FuseMachine::Begin()
{
    Load();
    RefreshWorldTimers();
    OnStateChanged.Raise();
}

void FuseMachine::Tick()
{
    if (!isFusing)
        return;
    RefreshWorldTimers();
    FinishIfDue();
}

void FuseMachine::FinishIfDue()
{
    // An idle machine also has no time left, so callers must check isFusing first or they would
    // finish a fusion that never ran.
    if (GetRemainingTime() > 0s)
        return;
    Log::Info("[FuseMachine] Timer complete, calling FinishFusion...");
    FinishFusion();
}

void FuseMachine::FinishFusion()
{
    Log::Info("[FuseMachine] FinishFusion called. _pendingResult = {}",
              pendingResult ? SavedNameOf(pendingResult) : "NULL");
    isFusing = false;
    // The cells are emptied only once the result is handed over. After a failure the machine is
    // full and idle, so the fusion can be started again. pendingResult must last until this call
    // is done.
    if (TrySpawnResult())
        slots = {};
    pendingResult = nullptr;
    RefreshWorldTimers();
    Save();
    OnStateChanged.Raise();
}

bool FuseMachine::TrySpawnResult()
{
    if (!pendingResult) {
        Log::Error("[FuseMachine] _pendingResult is null, cannot spawn!");
        return false;
    }
    const std::string& name = pendingResult->mubbleName;
    if (!pendingResult->PickupTemplate()) {
        Log::Error("[FuseMachine] {} has no pickup template, cannot spawn!", name);
        return false;
    }
    LuckyBlockManager* store = LuckyBlockManager::Instance();
    if (!store) {
        Log::Error("[FuseMachine] There is no LuckyBlockManager to keep {}, cannot spawn!", name);
        return false;
    }

    if (_machineModel)
        Tweens::Jump(*_machineModel, _machineModel->Position(), _jumpPower, 1, _jumpDuration);
    const Vec3 position = (_resultSpawnPoint ? *_resultSpawnPoint : Owner()).Position();
    // From here on the result counts as delivered, since the store holds it. A template without a
    // MubblePickup is therefore only logged, and the ingredients are still spent.
    const std::string id = store->AddPendingMubble(name, position);
    if (MubblePickup* pickup = SpawnPendingPickup(*pendingResult, position, id)) {
        pickup->DisableDespawn();
        Log::Info("[FuseMachine] Spawned mubble: {} (ID: {}) at {}", name, id, PositionText(position));
    } else {
        Log::Error("[FuseMachine] The pickup template of {} has no MubblePickup!", name);
    }
    return true;
}

void FuseMachine::RefreshWorldTimers()
{
    // These show a time of day, so whole days are left out.
    const auto time = std::chrono::floor<std::chrono::seconds>(GetRemainingTime() % 24h);
    // The text is rewritten only when the displayed second changes. The initial -1 matches no real
    // time, so the first call writes it.
    const bool changed = std::exchange(shownTime, time) != time;
    for (Text* label : _worldTimerTexts) {
        SetShown(label, isFusing);
        if (changed)
            SetText(label, NumberFormatter::Clock(time));
    }
}

void FuseMachine::Load()
{
    for (int i = 0; i < SlotCount; ++i)
        slots[i] = LoadKind(SlotKey(i));
    // End time and result are read only with this flag set, as Save leaves those of an earlier
    // fusion in place. A missing end time becomes zero, which is long past, so the fusion ends on
    // the next Tick.
    isFusing = Saved::Flag(KeyOf(IsFusingKey));
    if (isFusing) {
        fuseEndTime = FuseTime::Decode(Saved::Int64(KeyOf(EndTimeKey)).value_or(0));
        pendingResult = LoadKind(ResultKey);
    }
}

void FuseMachine::Save() const
{
    TovaskSDK::Prefs().SetInt(KeyOf(IsFusingKey), isFusing ? 1 : 0, true);
    for (int i = 0; i < SlotCount; ++i)
        Saved::SetString(KeyOf(SlotKey(i)), SavedNameOf(slots[i]), true);
    if (isFusing) {
        Saved::SetInt64(KeyOf(EndTimeKey), FuseTime::Encode(fuseEndTime), true);
        // Also when there is none, or a restart would find the result of the fusion before.
        Saved::SetString(KeyOf(ResultKey), SavedNameOf(pendingResult), true);
    }
}

const MubbleData* FuseMachine::LoadKind(std::string_view keyEnding)
{
    const std::string name = Saved::String(KeyOf(keyEnding));
    if (name.empty())
        return nullptr;
    // The catalog is fetched on the first saved name that needs it, so a machine with nothing
    // saved does not load it here.
    if (!_database)
        _database = Assets::Load<MubbleDatabase>(MubbleDatabase::AssetName);
    return _database ? _database->GetByName(name) : nullptr;
}

std::string FuseMachine::KeyOf(std::string_view ending) const
{
    return _machineId + std::string(ending);
}
