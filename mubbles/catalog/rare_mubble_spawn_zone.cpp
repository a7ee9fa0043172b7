/*
 * Spawns a creature each interval and announces it, in place of the base zone's stock keeping. The
 * base Begin calls this InitializeZone, which only starts the countdown, so the first creature
 * comes after a full interval. Tick lowers and draws the countdown and calls DoSpawn at zero;
 * ForceSpawn clears the current pickup and spawns at once.
 */
#include "mubbles/catalog/rare_mubble_spawn_zone.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

std::string RareMubbleSpawnZone::FormatTime(float seconds)
{
    return NumberFormatter::Clock(std::chrono::seconds(FloorToInt(seconds)));
}

void RareMubbleSpawnZone::ForceSpawn()
{
    ClearAll();
    DoSpawn();
}

void RareMubbleSpawnZone::ClearAll()
{
    if (currentPickup)
        currentPickup->Owner().Destroy();
    currentPickup = nullptr;
    activePickups.clear();
}

void RareMubbleSpawnZone::Begin()
{
    SetShown(notificationObject, false);
    MubbleSpawnZone::Begin();
}

void RareMubbleSpawnZone::Tick()
{
    if (!isInitialized)
        return;
    timeUntilSpawn -= Time::Delta();
    DrawCountdown();
    if (timeUntilSpawn <= 0)
        DoSpawn();
}

void RareMubbleSpawnZone::OnDestroyed()
{
    notice.animation.Kill();
    // The pending callback captures this zone and must not run after it is gone.
    noticeStay.Kill();
}

void RareMubbleSpawnZone::InitializeZone()
{
    if (!CheckCatalog("RareMubbleSpawnZone"))
        return;
    timeUntilSpawn = rareSpawnInterval;
    isInitialized = true;
    Log::Info("[RareMubbleSpawnZone] {}: Инициализировано. Следующий спавн через {}", Owner().Name(),
              FormatTime(timeUntilSpawn));
}

void RareMubbleSpawnZone::DoSpawn()
{
    currentPickup = SpawnMubble(mubbleLifetime);
    // Restarted before the null check, so a failed spawn waits a full interval instead of trying
    // again each Tick.
    timeUntilSpawn = rareSpawnInterval;
    if (!currentPickup)
        return;
    ShowNotification();
    Log::Info("[RareMubbleSpawnZone] {}: Маббл заспавнен!", Owner().Name());
}

void RareMubbleSpawnZone::DrawCountdown()
{
    const float left = std::max(0.0f, timeUntilSpawn);
    // Rounded down as in FormatTime, so number and text change together: 59.9 shows as 59, and the
    // last second as 0.
    if (const int seconds = FloorToInt(left); seconds != shownSeconds) {
        shownSeconds = seconds;
        SetText(timerText, FormatTime(left));
    }
}

void RareMubbleSpawnZone::ShowNotification()
{
    if (!notificationObject)
        return;
    // A stay left from an earlier notice would close this one too soon.
    noticeStay.Kill();
    // Only the stay is in real time.
    notice.Open(*notificationObject, scaleAnimationDuration).OnDone(*this, [this] {
        noticeStay = Tweens::After(*notificationObject, notificationDuration, [this] {
                         notice.Close(*notificationObject, scaleAnimationDuration);
                     }).InRealTime();
    });
}
