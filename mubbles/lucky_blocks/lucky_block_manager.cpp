/*
 * Holds the lucky block progress in memory and mirrors it in the saved preferences. Wake loads
 * everything once, and after that each change goes to memory first and then to the save. The two
 * lists are saved as a size and numbered slots, and a change to a list writes the whole list
 * again. Only a change of the block count raises an event.
 */
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "mubbles/lucky_blocks/pending_pickup.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/shared/saved.hpp"

namespace {

constexpr int MaxCount = std::numeric_limits<int>::max();
/// Far more than play can make; a longer list is a damaged one.
constexpr int MaxRecords = 10'000;
constexpr std::string_view Axes[] = {"x", "y", "z"};

// Index 0 and the field "name" give "LuckyBlockPity_0_name".
std::string PityKey(int index, std::string_view field)
{
    return fmt::format("{}{}_{}", LuckyBlockManager::SaveKeyPityPrefix, index, field);
}

std::string PendingKey(int index, std::string_view field)
{
    return fmt::format("{}{}_{}", LuckyBlockManager::SaveKeyPendingPrefix, index, field);
}

// The size in the save, which can differ from that of the list in memory: loading skips blank
// records, and a removal shortens the list before it is saved.
int StoredPendingCount()
{
    return Saved::Count(LuckyBlockManager::SaveKeyPendingCount, MaxRecords);
}

void StoreInt(std::string_view key, int value)
{
    TovaskSDK::Prefs().SetInt(key, value, true);
}

void StoreText(std::string_view key, std::string_view value)
{
    Saved::SetString(key, value, true);
}

void StorePending(int index, const PendingMubbleData& record)
{
    StoreText(PendingKey(index, "id"), record.id);
    StoreText(PendingKey(index, "name"), record.mubbleName);
    for (int axis = 0; axis < 3; ++axis)
        TovaskSDK::Prefs().SetFloat(PendingKey(index, Axes[axis]), record.position[axis], true);
}

} // namespace

PendingMubbleData::PendingMubbleData(std::string mubbleName, Vec3 position)
    : PendingMubbleData(NewGuid(GuidForm::Dashed), std::move(mubbleName), position)
{}

PendingMubbleData::PendingMubbleData(std::string id, std::string mubbleName, Vec3 position)
    : id(std::move(id)), mubbleName(std::move(mubbleName)), position(position)
{}

void LuckyBlockManager::Add(int amount)
{
    if (amount <= 0)
        return;
    // Adds no more than still fits: at 2147483640 blocks, adding 100 adds 7. The count is at least
    // 0, so the subtraction cannot overflow.
    SetCount(count + std::min(amount, MaxCount - count));
    Log::Info("[LuckyBlockManager] Добавлено {} Lucky Blocks. Всего: {}", amount, count);
}

bool LuckyBlockManager::Use()
{
    if (!HasAny())
        return false;
    SetCount(count - 1);
    Log::Info("[LuckyBlockManager] Использован Lucky Block. Осталось: {}", count);
    return true;
}

void LuckyBlockManager::IncrementTotalOpenings()
{
    // Stays at the limit instead of overflowing, which would turn the total negative and lock rows
    // of the drop table again.
    if (totalOpenings < MaxCount)
        ++totalOpenings;
    StoreInt(SaveKeyTotalOpenings, totalOpenings);
    Log::Info("[LuckyBlockManager] Всего открытий: {}", totalOpenings);
}

void LuckyBlockManager::MarkAsOpened()
{
    // Sets the flag and tests its old value in one step, so the save and the log happen on the
    // first call alone.
    if (std::exchange(hasOpenedBefore, true))
        return;
    StoreInt(SaveKeyFirstTimeOpened, 1);
    Log::Info("[LuckyBlockManager] Первое открытие Lucky Block отмечено");
}

int LuckyBlockManager::GetPityCounter(std::string_view mubbleName) const
{
    const auto pity = std::ranges::find(pityCounters, mubbleName, &Pity::mubbleName);
    // A name without an entry reads as 0, the same as one that was reset.
    return pity == pityCounters.end() ? 0 : pity->counter;
}

void LuckyBlockManager::SetPityCounter(std::string_view mubbleName, int value)
{
    if (mubbleName.empty())
        return;
    // The whole list is saved on each call, so a caller that updates ten creatures writes it ten
    // times.
    PutPityCounter(mubbleName, value);
    SavePityCounters();
}

void LuckyBlockManager::ResetPityCounter(std::string_view mubbleName)
{
    if (mubbleName.empty())
        return;
    SetPityCounter(mubbleName, 0);
    Log::Info("[LuckyBlockManager] Pity счётчик сброшен для {}", mubbleName);
}

std::string LuckyBlockManager::AddPendingMubble(std::string mubbleName, Vec3 position)
{
    pendingMubbles.emplace_back(std::move(mubbleName), position);
    SavePendingMubbles();
    // Refers into the list, so nothing may be added or removed before the return.
    const PendingMubbleData& record = pendingMubbles.back();
    Log::Info("[LuckyBlockManager] Добавлен ожидающий маббл: {} (ID: {}) на позиции {}. Всего: {}", record.mubbleName,
              record.id, PositionText(position), pendingMubbles.size());
    return record.id;
}

void LuckyBlockManager::RemovePendingMubbleById(std::string_view id)
{
    const auto found = std::ranges::find(pendingMubbles, id, &PendingMubbleData::id);
    // An unknown id changes nothing, so removing the same prize twice does no harm.
    if (found == pendingMubbles.end())
        return;
    // Moved out first, because the log below needs the name and id after the element is erased.
    const PendingMubbleData record = std::move(*found);
    pendingMubbles.erase(found);
    SavePendingMubbles();
    Log::Info("[LuckyBlockManager] Удалён ожидающий маббл: {} (ID: {}). Осталось: {}", record.mubbleName, record.id,
              pendingMubbles.size());
}

void LuckyBlockManager::Save() const
{
    StoreInt(SaveKey, count);
}

void LuckyBlockManager::SavePendingMubbles() const
{
    const int size = static_cast<int>(pendingMubbles.size());
    // Blanks the slots that the shorter list no longer uses. With three records saved and two
    // left, slot 2 loses its id and name. This must run before the new size is stored, as the old
    // size is read from the same key.
    for (int i = size, stored = StoredPendingCount(); i < stored; ++i) {
        StoreText(PendingKey(i, "id"), "");
        StoreText(PendingKey(i, "name"), "");
    }
    StoreInt(SaveKeyPendingCount, size);
    for (int i = 0; i < size; ++i)
        StorePending(i, pendingMubbles[i]);
    Log::Info("[LuckyBlockManager] Сохранено {} ожидающих мабблов", size);
}

void LuckyBlockManager::SavePityCounters() const
{
    const int size = static_cast<int>(pityCounters.size());
    // Slots past this size keep their old text, but loading stops at the size and does not read
    // them.
    StoreInt(SaveKeyPityCount, size);
    for (int i = 0; i < size; ++i) {
        StoreText(PityKey(i, "name"), pityCounters[i].mubbleName);
        StoreInt(PityKey(i, "count"), pityCounters[i].counter);
    }
}

void LuckyBlockManager::ClearSaves()
{
    hasOpenedBefore = false;
    totalOpenings = 0;
    StoreInt(SaveKeyFirstTimeOpened, 0);
    StoreInt(SaveKeyTotalOpenings, 0);
    ClearAllPendingMubbles();
    ClearAllPityCounters();
    // Comes last, so the listeners of the count event find everything else already cleared. The 0
    // it saves is a saved count, so the next start does not fall back to the initial one.
    SetCount(0);
    Log::Info("[LuckyBlockManager] Данные сброшены");
}

void LuckyBlockManager::Wake()
{
    // A component that does not become the instance loads nothing.
    if (!ClaimInstance())
        return;
    Load();
    LoadPendingMubbles();
    LoadFirstTimeFlag();
    LoadPityCounters();
    LoadTotalOpenings();
}

// Does not check the range, so callers must pass 0 or more. The save comes before the event, so
// listeners act on a count that is already stored.
void LuckyBlockManager::SetCount(int value)
{
    count = value;
    Save();
    OnCountChanged.Raise(count);
}

// Changes memory alone, which lets loading use it without writing the save back. If a name is
// saved twice, the later counter wins.
void LuckyBlockManager::PutPityCounter(std::string_view mubbleName, int value)
{
    const auto pity = std::ranges::find(pityCounters, mubbleName, &Pity::mubbleName);
    if (pity == pityCounters.end())
        pityCounters.push_back({std::string(mubbleName), value});
    else
        pity->counter = value;
}

void LuckyBlockManager::ClearAllPendingMubbles()
{
    // Goes by the saved size and not by the list, so records that loading skipped are blanked too.
    // The size may be set to 0 only after this loop.
    for (int i = 0, stored = StoredPendingCount(); i < stored; ++i)
        StorePending(i, PendingMubbleData("", "", Vec3(0)));
    pendingMubbles.clear();
    StoreInt(SaveKeyPendingCount, 0);
    Log::Info("[LuckyBlockManager] Все ожидающие мабблы очищены");
}

void LuckyBlockManager::ClearAllPityCounters()
{
    pityCounters.clear();
    SavePityCounters();
    Log::Info("[LuckyBlockManager] Все pity счётчики очищены");
}

void LuckyBlockManager::Load()
{
    // A damaged negative count becomes 0, which Add relies on.
    count = std::max(Saved::Int(SaveKey, _initialCount), 0);
    Log::Info("[LuckyBlockManager] Загружено Lucky Blocks: {}", count);
}

void LuckyBlockManager::LoadPendingMubbles()
{
    for (int i = 0, stored = StoredPendingCount(); i < stored; ++i) {
        PendingMubbleData record(Saved::String(PendingKey(i, "id")), Saved::String(PendingKey(i, "name")), Vec3(0));
        // Blanked slots end here. The records after them move up, and the next save writes them
        // under their new indexes.
        if (record.mubbleName.empty())
            continue;
        // Removal finds a record by its id, so records without one could not be told apart. The
        // new id stays in memory until the list is next saved.
        if (record.id.empty())
            record.id = NewGuid(GuidForm::Dashed);
        for (int axis = 0; axis < 3; ++axis)
            record.position[axis] = Saved::Float(PendingKey(i, Axes[axis]));
        pendingMubbles.push_back(std::move(record));
    }
    if (HasPendingMubbles())
        Log::Info("[LuckyBlockManager] Загружено {} ожидающих мабблов", pendingMubbles.size());
}

void LuckyBlockManager::LoadFirstTimeFlag()
{
    hasOpenedBefore = Saved::Flag(SaveKeyFirstTimeOpened);
    Log::Info("[LuckyBlockManager] Флаг первого открытия: {}", hasOpenedBefore ? "уже открывал" : "ещё не открывал");
}

void LuckyBlockManager::LoadPityCounters()
{
    for (int i = 0, stored = Saved::Count(SaveKeyPityCount, MaxRecords); i < stored; ++i) {
        const std::string name = Saved::String(PityKey(i, "name"));
        const int counter = Saved::Int(PityKey(i, "count"));
        // A counter of 0 needs no entry, since a missing name reads as 0 anyway.
        if (!name.empty() && counter > 0)
            PutPityCounter(name, counter);
    }
    if (!pityCounters.empty())
        Log::Info("[LuckyBlockManager] Загружено {} pity счётчиков", pityCounters.size());
}

void LuckyBlockManager::LoadTotalOpenings()
{
    totalOpenings = Saved::Count(SaveKeyTotalOpenings, MaxCount);
    if (totalOpenings > 0)
        Log::Info("[LuckyBlockManager] Загружено открытий: {}", totalOpenings);
}
