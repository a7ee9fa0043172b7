/*
 * Picks the prize of a lucky block and keeps the counters that make a rare prize certain after
 * enough misses. Roll narrows the table to the rows that can drop now, gives the most overdue
 * creature if one is due, and otherwise draws by weight. It changes no counter itself, so the
 * caller must report the winner to UpdatePityCounters afterwards. The counters live in the
 * LuckyBlockManager under the creature's name, so rows with the same name share one.
 */
#include "mubbles/lucky_blocks/drop_table.hpp"

#include "engine/core/log.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "services/shared/weighted_pick.hpp"

namespace {

// Roll gives a Common creature by the weighted draw alone, so no counter is kept for it.
bool HasPity(const MubbleData& creature)
{
    return creature.rarity != MubbleRarity::Common;
}

std::vector<LuckyBlockDropItem> AvailableRows(DropTable::Rows rows, int openings)
{
    std::vector<LuckyBlockDropItem> available;
    for (const LuckyBlockDropItem& row : rows) {
        // A chance of 0 has to go here, because FindPityWinner divides by it.
        if (!row.mubble || !row.mubble->PickupTemplate() || row.dropChance <= 0)
            continue;
        // The openings are the completed ones, without the one being rolled. With a minimum of 5,
        // the sixth opening is the first that can give the row.
        if (openings < row.minOpeningsBeforeDrop) {
            Log::Info("[LuckyBlockOpener] {} - ЗАБЛОКИРОВАН (нужно {} открытий, сейчас {})", row.mubble->mubbleName,
                      row.minOpeningsBeforeDrop, openings);
            continue;
        }
        available.push_back(row);
        Log::Info("[LuckyBlockOpener] {} - ДОСТУПЕН (minOpenings: {})", row.mubble->mubbleName,
                  row.minOpeningsBeforeDrop);
    }
    return available;
}

const MubbleData* FindPityWinner(DropTable::Rows available, const LuckyBlockManager& store)
{
    Log::Info("[LuckyBlockOpener] === ПРОВЕРКА PITY ===");
    const MubbleData* winner = nullptr;
    int highestPity = 0;
    for (const LuckyBlockDropItem& row : available) {
        const std::string& name = row.mubble->mubbleName;
        if (!HasPity(*row.mubble)) {
            Log::Info("[LuckyBlockOpener] {} - Common, пропускаем pity", name);
            continue;
        }

        const int pity = store.GetPityCounter(name);
        // A chance of 10 gives a threshold of 10 and is due at 9, so nine misses make the tenth
        // opening certain. A chance of 30 rounds 3.33 up to 4 and is due at 3. From 100 up the row
        // is due at 0, that is, whenever it is unlocked.
        const int threshold = CeilToInt(100 / row.dropChance);
        const int due = threshold - 1;
        Log::Info("[LuckyBlockOpener] {}: pity={}, порог={}, нужно>={}", name, pity, threshold, due);
        if (pity < due)
            continue;
        Log::Info("[LuckyBlockOpener] !!! PITY ГАРАНТИЯ для {}: {} >= {}", name, pity, due);
        // On a tie the earlier row stays. The test for no winner lets in a row that is due at 0,
        // which could not beat the starting 0.
        if (!winner || pity > highestPity) {
            winner = row.mubble;
            highestPity = pity;
        }
    }
    if (winner)
        Log::Info("[LuckyBlockOpener] !!! PITY ВЫПАДЕНИЕ: {} (счётчик: {})", winner->mubbleName, highestPity);
    return winner;
}

/// A name comes as often as it has rows.
std::vector<std::string_view> NamesWithPity(DropTable::Rows rows)
{
    std::vector<std::string_view> names;
    for (const LuckyBlockDropItem& row : rows) {
        if (!row.mubble || row.mubble->mubbleName.empty() || !HasPity(*row.mubble))
            continue;
        names.emplace_back(row.mubble->mubbleName);
        Log::Info("[LuckyBlockOpener] Редкий маббл в таблице: {} ({})", names.back(), NameOf(row.mubble->rarity));
    }
    Log::Info("[LuckyBlockOpener] Найдено редких мабблов: {}", names.size());
    return names;
}

} // namespace

const MubbleData* DropTable::Roll(Rows rows, const LuckyBlockManager& store)
{
    Log::Info("[LuckyBlockOpener] === ВЫБОР МАББЛА === Всего открытий: {}", store.TotalOpenings());
    const std::vector<LuckyBlockDropItem> available = AvailableRows(rows, store.TotalOpenings());
    if (available.empty()) {
        Log::Warning("[LuckyBlockOpener] Нет валидных элементов в Drop Table");
        return nullptr;
    }
    if (const MubbleData* overdue = FindPityWinner(available, store))
        return overdue;
    Log::Info("[LuckyBlockOpener] Pity не сработал, обычный рандом");
    // The list has at least one row here and its weights are above 0. The result points to the
    // creature and not into this local list, so it outlives the call.
    return PickWeighted(available, &LuckyBlockDropItem::dropChance)->mubble;
}

void DropTable::UpdatePityCounters(Rows rows, const MubbleData& winner, LuckyBlockManager& store)
{
    // Locked rows count as well: a row of chance 10 that unlocks after 20 openings can arrive with
    // a counter of 20, far past its due of 9.
    const std::vector<std::string_view> names = NamesWithPity(rows);

    if (HasPity(winner)) {
        store.ResetPityCounter(winner.mubbleName);
        Log::Info("[LuckyBlockOpener] Pity СБРОШЕН для {}", winner.mubbleName);
    } else {
        Log::Info("[LuckyBlockOpener] Выпал Common ({}), счётчики НЕ сбрасываем", winner.mubbleName);
    }

    for (const std::string_view name : names) {
        // The winner was set to 0 above and must not grow again in the same opening.
        if (name == winner.mubbleName) {
            Log::Info("[LuckyBlockOpener] Пропускаем {} (он выпал)", name);
            continue;
        }
        const int before = store.GetPityCounter(name);
        // The sum is made in double, so a counter at the int limit does not overflow in the
        // addition.
        const int after = ToInt(before + 1.0);
        store.SetPityCounter(name, after);
        Log::Info("[LuckyBlockOpener] Pity +1 для {}: {} -> {}", name, before, after);
    }
}

bool DropTable::IsLowestRarity(Rows rows, const MubbleData& creature)
{
    MubbleRarity lowest = MubbleRarity::Cosmic;
    // Rows that are locked or have no chance count here too. The minimum relies on the rarities
    // being declared from common to rare.
    for (const LuckyBlockDropItem& row : rows) {
        if (row.mubble)
            lowest = std::min(lowest, row.mubble->rarity);
    }
    return !rows.empty() && creature.rarity == lowest;
}
