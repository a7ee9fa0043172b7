/*
 * Runs the opening of a lucky block from the choice of the prize to the pickup in the world. Open
 * settles the winner first and then starts a routine that plays the show around it. The store
 * changes only when the show is over: the prize is recorded and spawned, the block is spent, and
 * the counters move. On start, Begin puts back the prizes that were recorded but not yet taken.
 */
#include "mubbles/lucky_blocks/lucky_block_opener.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "mubbles/lucky_blocks/pending_pickup.hpp"

namespace {

// Works on its own copy, so the caller's list keeps its order.
std::vector<const MubbleData*> DrawSome(std::vector<const MubbleData*> creatures, int count)
{
    const int size = static_cast<int>(creatures.size());
    // Each place from the back is swapped with a random one at or before it, so every order is
    // equally likely and no creature is drawn twice.
    for (int i = size - 1; i > 0; --i)
        std::swap(creatures[i], creatures[Random::Range(0, i + 1)]);
    // Asking for 5 out of 3 gives 3, and a negative count gives none.
    creatures.resize(std::clamp(count, 0, size));
    return creatures;
}

} // namespace

void LuckyBlockOpener::Open()
{
    const LuckyBlockManager* store = LuckyBlockManager::Instance();
    if (IsOpening())
        Log::Warning("[LuckyBlockOpener] Уже идёт открытие Lucky Block");
    else if (!store || !store->HasAny())
        Log::Warning("[LuckyBlockOpener] Нет Lucky Blocks для открытия");
    else if (dropTable.empty())
        Log::Error("[LuckyBlockOpener] Drop Table пуст! Добавьте мабблов в список");
    else if (const MubbleData* winner = GetRandomMubble())
        opening = StartRoutine(OpenSequence(winner));
    else
        Log::Error("[LuckyBlockOpener] Не удалось выбрать маббла");
}

const MubbleData* LuckyBlockOpener::GetRandomMubble() const
{
    // The rigged prize passes by the weights, the pity and the locks of the table. Without a
    // pickup template it could not be spawned, so the normal roll takes over.
    if (IsFirstOpeningRigged() && firstTimeGuaranteedDrop && firstTimeGuaranteedDrop->PickupTemplate()) {
        Log::Info("[LuckyBlockOpener] Первое открытие! Гарантированный дроп: {}", firstTimeGuaranteedDrop->mubbleName);
        return firstTimeGuaranteedDrop;
    }
    const LuckyBlockManager* store = LuckyBlockManager::Instance();
    return store && !dropTable.empty() ? DropTable::Roll(dropTable, *store) : nullptr;
}

const MubbleData* LuckyBlockOpener::GetMubbleByName(std::string_view mubbleName) const
{
    for (const LuckyBlockDropItem& row : dropTable) {
        // An empty name matches nothing, even if a creature in the table has none.
        if (row.mubble && !mubbleName.empty() && row.mubble->mubbleName == mubbleName)
            return row.mubble;
    }
    return nullptr;
}

std::vector<const MubbleData*> LuckyBlockOpener::GetAllDropTableMubbles() const
{
    std::vector<const MubbleData*> creatures;
    for (const LuckyBlockDropItem& row : dropTable) {
        // Asks for a model and not a pickup template, as these creatures are for the show. Rows
        // that are locked or have no chance are included.
        if (row.mubble && row.mubble->model)
            creatures.push_back(row.mubble);
    }
    return creatures;
}

bool LuckyBlockOpener::IsLowestRarityInDropTable(const MubbleData* creature) const
{
    return creature && DropTable::IsLowestRarity(dropTable, *creature);
}

void LuckyBlockOpener::UpdatePityCounters(const MubbleData* winner) const
{
    Log::Info("[LuckyBlockOpener] === UpdatePityCounters START === Winner: {}, Rarity: {}",
              winner ? winner->mubbleName : "", winner ? NameOf(winner->rarity) : "");
    LuckyBlockManager* store = LuckyBlockManager::Instance();
    if (!store) {
        Log::Error("[LuckyBlockOpener] LuckyBlockManager.Instance is NULL!");
    } else if (!winner) {
        Log::Error("[LuckyBlockOpener] Winner is NULL!");
    } else if (dropTable.empty()) {
        Log::Error("[LuckyBlockOpener] DropTable is NULL or EMPTY!");
    } else {
        DropTable::UpdatePityCounters(dropTable, *winner, *store);
        Log::Info("[LuckyBlockOpener] === UpdatePityCounters END ===");
    }
}

void LuckyBlockOpener::SpawnWinningMubble(const MubbleData* winner) const
{
    LuckyBlockManager* store = LuckyBlockManager::Instance();
    if (!store || !winner || !winner->PickupTemplate()) {
        Log::Error("[LuckyBlockOpener] Не удалось заспавнить выигранного маббла");
        return;
    }
    const Vec3 position = Flat(show.EndPosition()) + WorldUp * spawnY;
    // The record is made and saved before the pickup is spawned, because its id is an argument of
    // the call. The pickup carries that id, which ties it to the record.
    SpawnMubblePickup(*winner, position, store->AddPendingMubble(winner->mubbleName, position), true);
}

void LuckyBlockOpener::SpawnMubblePickup(const MubbleData& kind, Vec3 position, const std::string& pendingId,
                                         bool disableDespawn)
{
    // The spawn can return null, so the pickup is tested before it is used.
    if (MubblePickup* pickup = SpawnPendingPickup(kind, position, pendingId); pickup && disableDespawn)
        pickup->DisableDespawn();
    Log::Info("[LuckyBlockOpener] Заспавнен маббл: {} (ID: {}) на позиции {}", kind.mubbleName, pendingId,
              PositionText(position));
}

void LuckyBlockOpener::TryRestorePendingMubble()
{
    const LuckyBlockManager* store = LuckyBlockManager::Instance();
    if (!store)
        return;

    int restored = 0;
    // Iterates over a copy, so changes to the store during the loop cannot disturb it.
    for (const PendingMubbleData& record : store->GetPendingMubbles()) {
        const MubbleData* kind = GetMubbleByName(record.mubbleName);
        // Pending prizes of the fuse machine are in the same list and need not be in this drop
        // table.
        if (!kind && database)
            kind = database->GetByName(record.mubbleName);
        // The record stays in the save, so it is tried again at the next start.
        if (!kind || !kind->PickupTemplate()) {
            Log::Warning("[LuckyBlockOpener] Не удалось восстановить маббла: {}", record.mubbleName);
            continue;
        }
        // Uses the saved id again, so restoring adds no second record.
        SpawnMubblePickup(*kind, record.position, record.id, true);
        ++restored;
    }
    if (restored > 0)
        Log::Info("[LuckyBlockOpener] Восстановлено {} мабблов из сохранения", restored);
}

void LuckyBlockOpener::Begin()
{
    // A player object that is already set takes precedence over the carrier's.
    if (const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance(); carrier && !playerTransform)
        playerTransform = carrier->Owner();
    TryRestorePendingMubble();
}

// Stays true until MarkAsOpened, so the choice of the winner and the cast of the same opening
// agree.
bool LuckyBlockOpener::IsFirstOpeningRigged() const
{
    const LuckyBlockManager* store = LuckyBlockManager::Instance();
    return enableFirstTimeRig && store && store->IsFirstTimeOpening();
}

Routine LuckyBlockOpener::OpenSequence(const MubbleData* winner)
{
    // Without a player the show is left out and the prize comes at once.
    if (playerTransform) {
        // The cast is put together before the opening is marked, or the first-time showoff would
        // not appear.
        Routine performance = show.Play(playerTransform->Position(), playerTransform->Rotation(), CastFor(*winner));
        co_await performance;
    }

    SpawnWinningMubble(winner);
    // Looked up after the show and not before it, as the store may have gone in the meantime. From
    // the spawn on the routine does not pause, so no frame shows the prize while its block is
    // still unspent.
    if (LuckyBlockManager* store = LuckyBlockManager::Instance()) {
        store->Use();
        store->IncrementTotalOpenings();
        store->MarkAsOpened();
    }
    // Runs after a rigged opening too: the guaranteed creature's counter is reset if it is above
    // Common, and the other rare rows grow by one.
    UpdatePityCounters(winner);
}

LuckyBlockShow::Cast LuckyBlockOpener::CastFor(const MubbleData& winner) const
{
    LuckyBlockShow::Cast cast;
    cast.roulette = GetAllDropTableMubbles();
    // The first-time showoff excludes the common one. If neither case applies, as with a rare
    // winner later on, the cast holds just the roulette and the winner.
    if (IsFirstOpeningRigged() && firstTimeShowoffMubble && firstTimeShowoffMubble->model)
        cast.firstTimeShowoff = firstTimeShowoffMubble;
    else if (IsLowestRarityInDropTable(&winner))
        cast.commonShowoff = DrawSome(topMubblesForCommonShowoff, commonShowoffCount);
    cast.winner = &winner;
    return cast;
}
