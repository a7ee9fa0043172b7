#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/ui/sprite.hpp"
#include "services/effects/pop_up.hpp"

class EggGuard;
class Image;
class Light;
class Text;

/// Alternates a long day and a short night, in game time. Nightfall ends every theft, costs the pet in the player's
/// hands and shuts the player in at home. Daybreak opens the Angel or the Demon zone and refills the camps. Every
/// launch starts with a new day. All references are optional.
class DayNightCycleController : public Component, public SingleInstance<DayNightCycleController> {
public:
    /// The day's big-egg roll is prepared before any guard lays its eggs.
    static constexpr int ExecutionOrder = -60;

    float dayDuration = 280;
    float nightDuration = 20;
    std::vector<Ref<Text>> timerTexts;
    Sprite daySprite;
    Sprite nightSprite;
    /// Shows the sprite of the phase that comes next.
    Ref<Image> nextStageImage;
    Ref<Light> directionalLight;
    Color dayLightColor = Colors::White;
    Color nightLightColor{0.35f, 0.45f, 0.7f, 1};
    /// The night barrier, authored in its daytime place.
    Ref<Object> wall;
    float wallRaiseDistance = 4.2f;
    float wallMoveDuration = 0.75f;
    Ease wallEase = Ease::OutCubic;
    Ref<Object> angelGuard;
    Ref<Object> angelEnvironment;
    Ref<Object> angelSpawnNotification;
    Ref<Object> demonGuard;
    Ref<Object> demonEnvironment;
    Ref<Object> demonSpawnNotification;
    float zoneNotificationDuration = 2;
    float zoneNotificationScaleDuration = 0.3f;

    bool IsNight() const { return isNight; }
    float TimeRemaining() const { return timeRemaining; }

private:
    void Wake() override;
    void Tick() override;
    void OnDestroyed() override;

    void BeginNight();
    void BeginDay();
    /// Returns whether it is another than yesterday's.
    bool ChooseSpecialZone();
    void AnnounceSpecialZone();
    void HideNotifications();
    /// All but the guard of the special zone that is closed.
    std::vector<EggGuard*> GuardsOnDuty() const;
    void PrepareSizePity() const;
    void MoveWall(float localY);
    void ApplyDisplay();
    void RefreshTimers();

    float timeRemaining = 0;
    bool isNight = false;
    bool angelZoneActive = false;
    Vec3 wallDayLocalPosition;
    Tween wallTween;
    PopUp angelPopUp;
    PopUp demonPopUp;
    /// What the labels show; -1 has them redrawn.
    int shownSeconds = -1;
};
