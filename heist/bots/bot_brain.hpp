#pragma once

#include "engine/core/object.hpp"
#include "heist/camps/guard_victim.hpp"
#include "heist/eggs/carried_egg.hpp"

class BotAgent;
class BotBase;
class BotEggPen;
class BotExitZone;
class BotPetPen;
class BotPlacedEgg;
class BotTreadmill;
class EggPickup;
class ProximitySpot;
struct PetDefinition;
struct TrailDefinition;

enum class BotState {
    Idle,
    GoToExit,
    GoToEgg,
    CarryHome,
    PlaceEgg,
    GoToReadyEgg,
    OpenEgg,
    DeliverPet,
    GoToTreadmill,
    RunTreadmill,
    GoToTrailShop,
    StandTrailShop,
    GoToSellShop,
    StandSellShop,
    Stunned,
};

/// A rival, who plays the egg heist on its own account: only the camps' eggs and guards are shared with the player.
/// Every task starts from Idle and ends there, and a part that is missing merely rules out the tasks that need it.
/// Times are seconds of game time; distances are metres along the ground.
class BotBrain : public Component, public IGuardVictim {
public:
    /// When empty, this object's own.
    Ref<BotAgent> agent;
    /// Configure sets these four, and `homeArriveDistance`.
    Ref<BotEggPen> eggPen;
    Ref<BotPetPen> petPen;
    Ref<BotTreadmill> treadmill;
    Ref<Object> homePoint;
    std::string botName = "Bot";
    Ref<Object> nameplateTemplate;
    Vec3 nameplateLocalOffset{0, 2.4f, 0};

    /// Where it steals, and where the eggs and pets that it starts with are from. When empty it steals everywhere and
    /// starts with the Forest's.
    std::vector<PetArea> allowedAreas;
    /// Above 1, it also tries guards that will catch it.
    float maxGuardSpeedRatio = 1.15f;
    float guardTierTolerance = 0.85f;
    float stealArriveDistance = 1.5f;
    float homeArriveDistance = 2.5f;
    float placeEggDuration = 0.8f;
    float hatchTimeScale = 0.35f;
    float openEggDuration = 1.1f;

    float treadmillMinSeconds = 12;
    float treadmillMaxSeconds = 28;
    float treadmillGainMultiplier = 1;
    float shopMinSeconds = 5;
    float shopMaxSeconds = 12;
    /// The furthest it stands from a shop's middle, as a share of the shop's radius.
    float shopStandRadiusFactor = 0.7f;
    /// For a shop without a radius.
    float shopStandRadiusFallback = 2.2f;
    int petsSoldPerVisit = 2;

    float stealWeight = 6;
    float treadmillWeight = 3;
    float trailShopWeight = 1;
    float sellShopWeight = 2;

    /// It starts as if it had been playing for a while.
    bool applyStartProgress = true;
    double startSpeedPointsMin = 30;
    double startSpeedPointsMax = 90;
    int startEggsMin = 2;
    int startEggsMax = 6;
    int startPetsMin = 1;
    int startPetsMax = 5;
    bool randomizeTrailAtStart = true;
    float startDelaySpread = 1.5f;
    /// After this long in one state it gives up, keeping what is in its hands.
    float stateTimeout = 90;

    /// These four are for before its first frame.
    void Configure(const BotBase* base);
    /// A blank name means the object's.
    void SetBotName(std::string_view name);
    void SetStartSpeedPoints(double min, double max);
    void SetAllowedAreas(std::vector<PetArea> areas) { allowedAreas = std::move(areas); }

    const std::string& BotName() const { return botName; }
    BotState State() const { return state; }
    /// The camp egg that it has reserved or taken, until that theft is over.
    EggPickup* StealTarget() const;
    /// From selling pets; it is never spent.
    double Cash() const { return cash; }
    Vec3 HomePosition() const;
    float TrailTreadmillMultiplier() const;

    Object& Transform() const override { return Owner(); }
    double SpeedPoints() const override;
    float ActualSpeed() const override;
    void OnCaughtByGuard(EggGuard& guard) override;

private:
    // bot_brain.cpp: the frame, and the choice of what to do next.
    void Tick() override;
    void OnDestroyed() override { ReleaseTargets(); }
    void TickState();
    void TickIdle();
    void StartRandomTask();
    void Enter(BotState next);
    void EnterFor(BotState next, float seconds);
    bool IsWaiting() const;
    /// Sends the body there. True once it is within that distance.
    bool WalkTo(Vec3 point, float arriveDistance);
    /// Lets go of the camp egg and the treadmill, but not of what is in its hands.
    void ReleaseTargets();
    void GiveUp();

    // bot_brain_start.cpp: before the first frame.
    void Wake() override;
    void Begin() override;
    void CreateNameplate();
    void ApplyStartProgress();
    void PrefillEggPen();
    void PrefillPetPen();
    PetArea PickStartArea() const;

    // bot_brain_theft.cpp: out to a camp and back.
    bool TryBeginSteal();
    bool TryAcquireStealTarget();
    void BeginExitRun(BotState next);
    void TickGoToExit();
    void TickGoToEgg();
    void TickCarryHome();
    void TrySecureAtSafeZone();
    void SecureEgg();
    void StopChase();
    void DropCarriedEgg();
    void AbandonStealTarget();

    // bot_brain_hatching.cpp: from egg to pet.
    void TickPlaceEgg();
    void TickGoToReadyEgg();
    void TickOpenEgg();
    void TickDeliverPet();
    bool KeepsOpenTarget();
    bool Plant(const CarriedEgg& egg, float headStart);
    void PutDownPet();

    // bot_brain_errands.cpp: the treadmill and the shops.
    bool TryBeginTreadmill();
    void TickGoToTreadmill();
    void TickRunTreadmill();
    bool TryBeginStand(const ProximitySpot* shop, BotState goState);
    void TickGoToStand(BotState standState);
    void TickStand(void (BotBrain::*business)());
    void EquipRandomTrail();
    void SellPets();

    BotState state = BotState::Idle;
    double stateEnterTime = 0;
    double actionEndTime = 0;
    Ref<EggPickup> stealTarget;
    Ref<BotExitZone> exitZone;
    BotState stateAfterExit = BotState::GoToEgg;
    /// It has gone out through an exit zone and not yet come back through one.
    bool isAway = false;
    /// It can have both: with a full pen it opens an egg to make room for the one it holds.
    CarriedEgg carriedEgg;
    const PetDefinition* carriedPet = nullptr;
    float carriedPetSize = EggSizeSystem::MinimumSize;
    Ref<BotPlacedEgg> openTarget;
    float treadmillTickTimer = 0;
    Vec3 standPoint;
    const TrailDefinition* equippedTrail = nullptr;
    double cash = 0;
};
