/*
 * Keeps a zone stocked with pickups of one rarity. Begin finds the player and fills the zone
 * partly; afterwards Tick drops the pickups that are gone and spawns one when there is a place and
 * the wait is over. SpawnMubble draws a kind, copies its template and records the copy in
 * activePickups, whose size is checked against the limit. If the catalog check fails,
 * isInitialized stays false and Tick does nothing.
 */
#include "mubbles/catalog/mubble_spawn_zone.hpp"

#include "engine/core/gizmos.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "mubbles/catalog/mubble_database.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "mubbles/inventory/player_mubble_carrier.hpp"

namespace {

// Bounds the redraws in DrawKind, which would otherwise never end if the whole rarity were
// excluded.
constexpr int MaxDraws = 10;

} // namespace

void MubbleSpawnZone::ForceSpawn()
{
    if (ActiveCount() < maxMubbles)
        SpawnMubble(mubbleLifetime);
}

void MubbleSpawnZone::ClearAll()
{
    for (MubblePickup* pickup : activePickups) {
        if (pickup)
            pickup->Owner().Destroy();
    }
    activePickups.clear();
}

void MubbleSpawnZone::Begin()
{
    // Must precede InitializeZone, whose first spawns already hand the player to their pickups.
    if (const PlayerMubbleCarrier* carrier = PlayerMubbleCarrier::Instance())
        playerTransform = carrier->Owner();
    InitializeZone();
}

void MubbleSpawnZone::Tick()
{
    if (!isInitialized)
        return;
    CleanupDestroyedPickups();
    // The due time stays in the past while the zone is full, so a freed place is filled in the
    // very Tick that notices it.
    if (ActiveCount() < maxMubbles && Time::Now() >= nextSpawnTime) {
        SpawnMubble(mubbleLifetime);
        // Also set after a failed spawn, so the next try and its warning wait for a new interval.
        SetNextSpawnTime();
    }
}

void MubbleSpawnZone::DrawGizmos()
{
    Gizmos::WireBox(Owner().Position() + zoneOffset, zoneSize, MubbleData::ColorOf(rarity));
}

void MubbleSpawnZone::InitializeZone()
{
    if (!CheckCatalog("MubbleSpawnZone"))
        return;
    const float share = Random::Range(initialFillMin, initialFillMax);
    // With 5 places, a share of 0.6 makes 3; a share that rounds to 0 still makes 1.
    const int count = std::max(1, RoundToInt(share * static_cast<float>(maxMubbles)));
    for (int i = 0; i < count; ++i)
        SpawnMubble(Random::Range(initialTimeMin, initialTimeMax));
    SetNextSpawnTime();
    isInitialized = true;
    Log::Info("[MubbleSpawnZone] {}: Инициализировано {} мабблов редкости {}", Owner().Name(), count, NameOf(rarity));
}

MubblePickup* MubbleSpawnZone::SpawnMubble(float lifetime)
{
    const MubbleData* kind = DrawKind();
    const Object* original = kind ? kind->PickupTemplate() : nullptr;
    if (!original) {
        Log::Warning("[MubbleSpawnZone] {}: Не удалось получить маббла или его шаблон", Owner().Name());
        return nullptr;
    }

    Object& spawned = Instantiate(*original, GetRandomPositionInZone(), Quat{});
    MubblePickup* pickup = spawned.Get<MubblePickup>();
    if (!pickup) {
        Log::Error("[MubbleSpawnZone] На шаблоне {} нет MubblePickup", kind->mubbleName);
        spawned.Destroy();
        return nullptr;
    }

    pickup->SetRemainingTime(lifetime);
    if (playerTransform)
        pickup->SetPlayer(playerTransform);
    activePickups.emplace_back(pickup);
    onMubbleSpawned.Raise(*pickup);
    return pickup;
}

bool MubbleSpawnZone::CheckCatalog(std::string_view logTag) const
{
    if (!database) {
        Log::Error("[{}] {}: База данных не назначена!", logTag, Owner().Name());
        return false;
    }
    if (!database->HasMubblesOfRarity(rarity)) {
        Log::Warning("[{}] {}: Нет мабблов редкости {}", logTag, Owner().Name(), NameOf(rarity));
        return false;
    }
    return true;
}

Vec3 MubbleSpawnZone::GetRandomPositionInZone() const
{
    const Vec3 center = Owner().Position() + zoneOffset;
    const float x = center.x + Random::Range(-zoneSize.x / 2, zoneSize.x / 2);
    const float z = center.z + Random::Range(-zoneSize.z / 2, zoneSize.z / 2);
    // The height is spawnY alone; the y of the offset and of the size affects only the drawn box.
    return {x, spawnY, z};
}

bool MubbleSpawnZone::IsExcluded(const MubbleData* kind) const
{
    return std::ranges::find(excludedMubbles, kind) != excludedMubbles.end();
}

void MubbleSpawnZone::SetNextSpawnTime()
{
    nextSpawnTime = Time::Now() + Random::Range(spawnIntervalMin, spawnIntervalMax);
}

void MubbleSpawnZone::CleanupDestroyedPickups()
{
    std::erase_if(activePickups, [](const Ref<MubblePickup>& pickup) { return !pickup; });
}

const MubbleData* MubbleSpawnZone::DrawKind() const
{
    // An excluded kind costs a draw. With two kinds of equal weight and one excluded, all ten
    // draws miss about once in 1024 calls, and the result is then null.
    for (int draw = 0; database && draw < MaxDraws; ++draw) {
        const MubbleData* kind = database->GetRandomWeighted(rarity);
        if (kind && !IsExcluded(kind))
            return kind;
    }
    return nullptr;
}
