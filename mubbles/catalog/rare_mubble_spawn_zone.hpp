#pragma once

#include "mubbles/catalog/mubble_spawn_zone.hpp"
#include "services/effects/pop_up.hpp"

class Text;

/// A zone that starts empty and spawns one creature each time its countdown ends, with a notice.
class RareMubbleSpawnZone : public MubbleSpawnZone {
public:
    float rareSpawnInterval = 630;
    /// Optional, as is the notice.
    Ref<Text> timerText;
    Ref<Object> notificationObject;
    float notificationDuration = 2;
    float scaleAnimationDuration = 0.3f;

    /// "01:02:05", rounded down.
    static std::string FormatTime(float seconds);

    /// Whether the creature spawned last is still there.
    bool HasMubble() const { return static_cast<bool>(currentPickup); }
    float TimeUntilSpawn() const { return timeUntilSpawn; }

    /// Replaces the present creature and starts the countdown again.
    void ForceSpawn() override;
    void ClearAll() override;

private:
    void Begin() override;
    void Tick() override;
    void OnDestroyed() override;
    void InitializeZone() override;

    void DoSpawn();
    void DrawCountdown();
    void ShowNotification();

    Ref<MubblePickup> currentPickup;
    float timeUntilSpawn = 0;
    int shownSeconds = -1;
    PopUp notice;
    Tween noticeStay;
};
