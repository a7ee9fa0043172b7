#pragma once

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "mubbles/catalog/mubble_rarity.hpp"

class MubbleDatabase;
class MubblePickup;
struct MubbleData;

/// Keeps creatures of one rarity lying about in a rectangle on the world's axes. It starts partly filled, with
/// staggered lifetimes, as if it had been running for a while. Times are seconds of game time.
class MubbleSpawnZone : public Component {
public:
    Vec3 zoneOffset;
    Vec3 zoneSize{10, 1, 10};
    /// A world height.
    float spawnY = 0;
    const MubbleDatabase* database = nullptr;
    MubbleRarity rarity = MubbleRarity::Common;
    int maxMubbles = 5;
    std::vector<const MubbleData*> excludedMubbles;
    float spawnIntervalMin = 3;
    float spawnIntervalMax = 8;
    float mubbleLifetime = 80;
    /// Shares of `maxMubbles`.
    float initialFillMin = 0.5f;
    float initialFillMax = 0.8f;
    float initialTimeMin = 20;
    float initialTimeMax = 70;

    Event<MubblePickup&> onMubbleSpawned;
    /// For the scene's own use; the zone never raises it.
    Event<MubblePickup&> onMubbleRemoved;

    int ActiveCount() const { return static_cast<int>(activePickups.size()); }
    int MaxCount() const { return maxMubbles; }
    MubbleRarity Rarity() const { return rarity; }

    /// One spawn now, unless the zone is full.
    virtual void ForceSpawn();
    virtual void ClearAll();

protected:
    void Begin() override;
    void Tick() override;
    void DrawGizmos() override;

    virtual void InitializeZone();
    /// Null, with the reason logged, when nothing could be spawned.
    virtual MubblePickup* SpawnMubble(float lifetime);

    /// Whether the catalog is there and has kinds of this rarity; if not, it is logged under `logTag`.
    bool CheckCatalog(std::string_view logTag) const;
    Vec3 GetRandomPositionInZone() const;
    bool IsExcluded(const MubbleData* kind) const;
    void SetNextSpawnTime();
    void CleanupDestroyedPickups();

    std::vector<Ref<MubblePickup>> activePickups;
    bool isInitialized = false;

private:
    const MubbleData* DrawKind() const;

    double nextSpawnTime = 0;
    Ref<Object> playerTransform;
};
