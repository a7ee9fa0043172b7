#pragma once

#include "engine/core/object.hpp"
#include "heist/camps/guard_victim.hpp"
#include "services/shared/pet_area.hpp"

#include <span>

class Animator;
class EggPickup;
struct EggDefinition;

/// Keeps an egg on each slot of its camp and sleeps beside them. A theft wakes it: it runs straight at the thief,
/// through whatever is in the way, until it catches them or is sent home. Only more speed points than its own escape.
class EggGuard : public Component {
public:
    PetArea petArea = PetArea::Forest;
    double moveSpeedPoints = 36;
    /// A chase that starts from further than `fastApproachDistance` closes to that distance this much faster.
    float fastApproachSpeedMultiplier = 2;
    float fastApproachDistance = 5;
    /// Metres a second by which it outruns a thief who has no more speed points than it has.
    float minimumChaseSpeedAdvantage = 1;
    float wakeUpDelay = 1;
    float rotationSpeed = 12;
    /// Metres along the ground, so a jump is no escape.
    float hitRadius = 1.25f;
    /// When empty, the first one among its children.
    Ref<Animator> animator;
    Ref<Object> sleepingIndicator;
    Ref<Object> alertIndicator;
    float knockbackForce = 8;
    float knockbackUpwardForce = 5;
    Ref<EggPickup> eggPickupTemplate;
    std::vector<Ref<Object>> eggSlots = std::vector<Ref<Object>>(5);
    /// Replaced at wake by the zone's pool in the balance catalog, if it has one.
    std::vector<const EggDefinition*> eggPool;
    bool generateEggsOnStart = true;

    PetArea Area() const { return petArea; }
    double MoveSpeedPoints() const { return moveSpeedPoints; }
    float KnockbackForce() const { return knockbackForce; }
    float KnockbackUpwardForce() const { return knockbackUpwardForce; }
    std::span<const Ref<Object>> EggSlots() const { return eggSlots; }
    std::span<const EggDefinition* const> EggPool() const { return eggPool; }
    /// What the speed law makes of its points.
    float MoveSpeed() const;
    /// Waking, chasing or walking home.
    bool IsBusy() const { return target || returning; }
    /// Null while the thief is the player.
    IGuardVictim* Victim() const { return victim; }

    /// Drops whatever it was doing and, after the delay, chases this thief: the player unless a victim is given.
    void Alert(Object* thief, IGuardVictim* guardVictim = nullptr);
    void ReturnToPost();

    void SetupEggSpawning(EggPickup* pickupTemplate, std::vector<Ref<Object>> slots,
                          std::vector<const EggDefinition*> pool);
    /// Replaces all eggs of the camp: every kind of the pool once, in a random order, and then that order again.
    void RefreshEggs();
    void GenerateEggs() { RefreshEggs(); }
    /// Destroys a secured egg, whose slot stays empty until the next refresh. False if it is not that slot's egg.
    bool HandleEggDelivered(EggPickup& pickup, int slotIndex);

private:
    void Wake() override;
    void Begin() override;
    void Tick() override;
    void DrawGizmos() override;

    void ApplyBalancedPool();
    void SpawnEgg(int slotIndex, const EggDefinition& kind);
    Routine WakeUp();
    void Chase();
    void WalkHome();
    float ChaseSpeed() const;
    void MoveToward(Vec3 destination, float speed);
    void ShowAlert(bool alert);
    void AnimateSpeed(float speed);

    Ref<Object> target;
    Ref<IGuardVictim> victim;
    Vec3 homePosition;
    Quat homeRotation;
    bool returning = false;
    bool chasing = false;
    bool fastApproaching = false;
    RoutineHandle wakeUpRoutine;
    /// One for each slot.
    std::vector<Ref<EggPickup>> spawnedEggs;
};
