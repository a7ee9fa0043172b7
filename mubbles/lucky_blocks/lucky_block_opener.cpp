#include "mubbles/lucky_blocks/lucky_block_opener.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"
#include "mubbles/lucky_blocks/lucky_block_manager.hpp"
#include "mubbles/lucky_blocks/pending_pickup.hpp"

namespace {

void SpawnMubblePickup(const MubbleData& kind, Vec3 position, const std::string& pendingId)
{
    SpawnPendingPickup(kind, position, pendingId);
    Log::Info("[LuckyBlockOpener] Заспавнен маббл: {} (ID: {}) на позиции {}", kind.mubbleName, pendingId,
              PositionText(position));
}

std::vector<const MubbleData*> DrawSome(std::vector<const MubbleData*> creatures, int count)
{
    const int size = static_cast<int>(creatures.size());
    for (int i = size - 1; i > 0; --i)
        std::swap(creatures[i], creatures[Random::Range(0, i + 1)]);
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
        if (row.mubble && !mubbleName.empty() && row.mubble->mubbleName == mubbleName)
            return row.mubble;
    }
    return nullptr;
}

void LuckyBlockOpener::Begin()
{
    if (const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance(); carrier && !playerTransform)
        playerTransform = carrier->Owner();
    TryRestorePendingMubble();
}

bool LuckyBlockOpener::IsFirstOpeningRigged() const
{
    const LuckyBlockManager* store = LuckyBlockManager::Instance();
    return enableFirstTimeRig && store && store->IsFirstTimeOpening();
}

Routine LuckyBlockOpener::OpenSequence(const MubbleData* winner)
{
    if (playerTransform) {
        Routine performance = show.Play(playerTransform->Position(), playerTransform->Rotation(), CastFor(*winner));
        co_await performance;
    }
    if (LuckyBlockManager* store = LuckyBlockManager::Instance())
        Settle(*winner, *store);
}

LuckyBlockShow::Cast LuckyBlockOpener::CastFor(const MubbleData& winner) const
{
    LuckyBlockShow::Cast cast;
    for (const LuckyBlockDropItem& row : dropTable)
        cast.roulette.push_back(row.mubble);
    if (IsFirstOpeningRigged() && firstTimeShowoffMubble && firstTimeShowoffMubble->model)
        cast.firstTimeShowoff = firstTimeShowoffMubble;
    else if (DropTable::IsLowestRarity(dropTable, winner))
        cast.commonShowoff = DrawSome(topMubblesForCommonShowoff, commonShowoffCount);
    cast.winner = &winner;
    return cast;
}

void LuckyBlockOpener::Settle(const MubbleData& winner, LuckyBlockManager& store)
{
    const Vec3 position = Flat(show.EndPosition()) + WorldUp * spawnY;
    SpawnMubblePickup(winner, position, store.AddPendingMubble(winner.mubbleName, position));
    store.Use();
    store.IncrementTotalOpenings();
    store.MarkAsOpened();
    DropTable::UpdatePityCounters(dropTable, winner, store);
}

void LuckyBlockOpener::TryRestorePendingMubble()
{
    const LuckyBlockManager* store = LuckyBlockManager::Instance();
    if (!store)
        return;

    int restored = 0;
    for (const PendingMubbleData& record : store->GetPendingMubbles()) {
        const MubbleData* kind = GetMubbleByName(record.mubbleName);
        if (!kind && database)
            kind = database->GetByName(record.mubbleName);
        if (!kind || !kind->PickupTemplate()) {
            Log::Warning("[LuckyBlockOpener] Не удалось восстановить маббла: {}", record.mubbleName);
            continue;
        }
        SpawnMubblePickup(*kind, record.position, record.id);
        ++restored;
    }
    if (restored > 0)
        Log::Info("[LuckyBlockOpener] Восстановлено {} мабблов из сохранения", restored);
}
