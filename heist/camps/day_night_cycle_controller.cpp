/*
 * Counts the current phase down in Tick and, when it runs out, flips between day and night and
 * starts the next one. Nightfall calls off the chases, empties the player's hands and raises the
 * wall; daybreak lowers it, draws a special zone and has the guards lay new eggs. The zone is
 * drawn first, since angelZoneActive decides which guard is left out when slots are counted and
 * eggs laid. Wake draws and counts for the first day but leaves the laying to the guards.
 */
#include "heist/camps/day_night_cycle_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/light.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/camps/egg_guard.hpp"
#include "heist/eggs/egg_size_pity_system.hpp"
#include "heist/pets/pet_carry_controller.hpp"
#include "player/character/third_person_controller.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

constexpr float ShortestPhase = 0.1f;

void Hide(Object* notification, const PopUp& popUp)
{
    // Killed before the scale is restored, or the running animation could write over it.
    popUp.animation.Kill();
    if (notification) {
        notification->SetLocalScale(popUp.openScale);
        notification->SetActive(false);
    }
}

} // namespace

void DayNightCycleController::Wake()
{
    if (!ClaimInstance(Duplicate::DestroyComponent))
        return;
    // A phase of zero length would add nothing in Tick's loop; with both at zero the loop would
    // not end.
    dayDuration = std::max(dayDuration, ShortestPhase);
    nightDuration = std::max(nightDuration, ShortestPhase);
    timeRemaining = dayDuration;
    if (wall)
        wallDayLocalPosition = wall->LocalPosition();
    if (angelSpawnNotification)
        angelPopUp.openScale = angelSpawnNotification->LocalScale();
    if (demonSpawnNotification)
        demonPopUp.openScale = demonSpawnNotification->LocalScale();

    // Hiding writes the open scales back to the objects, so they must have been recorded above.
    HideNotifications();
    // The result is dropped: angelZoneActive starts out false, so it would only tell whether the
    // Angel was drawn.
    ChooseSpecialZone();
    PrepareSizePity();
    ApplyDisplay();
    RefreshTimers();
    GameLocalization::LanguageChanged.Subscribe(*this, [this] { shownSeconds = -1; });
}

void DayNightCycleController::Tick()
{
    timeRemaining -= Time::Delta();
    // What a long frame overshoots is taken off the next phase, so it passes through every phase in order.
    while (timeRemaining <= 0) {
        isNight = !isNight;
        // With 0.05 s of day left, a 25 s frame leaves -24.95; a 20 s night makes that -4.95, and
        // a 280 s day then starts with 275.05.
        timeRemaining += isNight ? nightDuration : dayDuration;
        if (isNight)
            BeginNight();
        else
            BeginDay();
        ApplyDisplay();
    }
    RefreshTimers();
}

void DayNightCycleController::OnDestroyed()
{
    for (const Tween* tween : {&wallTween, &angelPopUp.animation, &demonPopUp.animation})
        tween->Kill();
}

void DayNightCycleController::BeginNight()
{
    // This also stops guards that are after a bot, which clearing the player's hands below would
    // not reach.
    for (EggGuard* guard : Scene::FindAll<EggGuard>(Inactive::Include))
        guard->ReturnToPost();
    if (EggCarryController* hands = EggCarryController::Instance())
        hands->ClearHandsForNight();
    if (PetCarryController* petHands = PetCarryController::Instance())
        petHands->LoseSelectedPet();
    if (ThirdPersonController* player = ThirdPersonController::Instance())
        player->TeleportToStart();
    // Measured from the daytime height, not the present one, so interrupted moves do not add up: a
    // wall authored at y 1 rises to 5.2.
    MoveWall(wallDayLocalPosition.y + wallRaiseDistance);
}

void DayNightCycleController::BeginDay()
{
    MoveWall(wallDayLocalPosition.y);
    if (ChooseSpecialZone())
        AnnounceSpecialZone();
    // Has to come before the loop, because RefreshEggs rolls a size for each egg it lays.
    PrepareSizePity();
    for (EggGuard* guard : GuardsOnDuty()) {
        guard->ReturnToPost();
        guard->RefreshEggs();
    }
}

bool DayNightCycleController::ChooseSpecialZone()
{
    const bool angel = Random::Value() < 0.5f;
    SetShown(angelEnvironment, angel);
    SetShown(angelGuard, angel);
    SetShown(demonEnvironment, !angel);
    SetShown(demonGuard, !angel);
    // Stores today's zone and compares it with the one it replaces, so the same zone twice running
    // gives false.
    return std::exchange(angelZoneActive, angel) != angel;
}

void DayNightCycleController::AnnounceSpecialZone()
{
    Object* notification = angelZoneActive ? angelSpawnNotification : demonSpawnNotification;
    if (!notification)
        return;
    HideNotifications();
    PopUp& popUp = angelZoneActive ? angelPopUp : demonPopUp;
    popUp.Flash(*notification, zoneNotificationScaleDuration, zoneNotificationDuration, zoneNotificationScaleDuration)
        .OnDone(*this, [this] { HideNotifications(); });
}

void DayNightCycleController::HideNotifications()
{
    Hide(angelSpawnNotification, angelPopUp);
    Hide(demonSpawnNotification, demonPopUp);
}

std::vector<EggGuard*> DayNightCycleController::GuardsOnDuty() const
{
    // If that guard is not assigned, this is null, matches no owner and removes nobody.
    const Object* closed = angelZoneActive ? demonGuard : angelGuard;
    std::vector<EggGuard*> guards = Scene::FindAll<EggGuard>(Inactive::Include);
    std::erase_if(guards, [&](const EggGuard* guard) { return &guard->Owner() == closed; });
    return guards;
}

void DayNightCycleController::PrepareSizePity() const
{
    int slotCount = 0;
    for (const EggGuard* guard : GuardsOnDuty())
        slotCount += static_cast<int>(guard->EggSlots().size());
    EggSizePitySystem::BeginRefresh(slotCount);
}

void DayNightCycleController::MoveWall(float localY)
{
    if (!wall)
        return;
    // A phase can be shorter than the wall's move, and two tweens must not pull at the same
    // height.
    wallTween.Kill();
    wallTween = Tweens::MoveLocalY(*wall, localY, wallMoveDuration).Eased(wallEase);
}

void DayNightCycleController::ApplyDisplay()
{
    if (directionalLight)
        directionalLight->color = isNight ? nightLightColor : dayLightColor;
    if (nextStageImage) {
        nextStageImage->sprite = isNight ? daySprite : nightSprite;
        nextStageImage->SetEnabled(static_cast<bool>(nextStageImage->sprite));
    }
}

void DayNightCycleController::RefreshTimers()
{
    // Rounded up, and Tick's loop leaves more than zero, so the labels do not reach 0:00; 61.2 s
    // is shown as 1 minute and 2 seconds.
    const int seconds = CeilToInt(timeRemaining);
    if (std::exchange(shownSeconds, seconds) == seconds)
        return;
    for (Text* label : timerTexts) {
        SetText(label, GameLocalization::FormatDuration(seconds / 60, seconds % 60));
    }
}
