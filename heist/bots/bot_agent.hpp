#pragma once

#include "engine/physics/physics.hpp"
#include "player/character/running_character.hpp"

#include <array>

class PlayerTrailVisuals;
struct EggDefinition;
struct PetDefinition;

/// A rival's body. It decides nothing and finds no paths: it heads straight for where it is sent, bends its heading
/// round what its probes touch, and steps aside when it gets nowhere.
class BotAgent : public RunningCharacter {
public:
    /// When empty, a child in front of the chest.
    Ref<Object> carryPoint;
    /// When empty, this object's own.
    Ref<PlayerTrailVisuals> trailVisuals;
    double speedPoints = 40;
    /// Seconds from standing to full speed; 0 is at once.
    float accelerationTime = 0.22f;
    LayerMask obstacleMask = AllLayers;
    float probeDistance = 1.6f;
    float probeRadius = 0.35f;
    /// Seconds without headway after which it steps aside.
    float stuckTime = 1.2f;
    std::string carryBoolParam = "PickUp";

    BotAgent();

    double SpeedPoints() const { return speedPoints; }
    /// There is always at least 1.
    void SetSpeedPoints(double value) { speedPoints = std::max(1.0, value); }
    void AddSpeedPoints(double amount);
    /// What the speed law makes of its points.
    float MoveSpeed() const;

    /// Both end running in place. A destination is forgotten once it is reached.
    void SetDestination(Vec3 point);
    void Stop();
    bool HasDestination() const { return destination.has_value(); }
    /// Along the ground.
    float DistanceTo(Vec3 point) const { return FlatDistance(Owner().Position(), point); }
    bool HasArrived(float arriveDistance) const;
    /// One frame's worth of turning.
    void FaceTowards(Vec3 point);

    /// Runs on the anchor's spot, facing the way the anchor faces.
    void BeginRunInPlace(Object& anchor);
    void EndRunInPlace() { runInPlaceAnchor = nullptr; }

    /// Throws it away from that point. It has no destination afterwards.
    void ApplyKnockback(Vec3 fromPosition, float horizontalForce, float upwardForce);
    bool IsStunned() const { return IsKnockedBack(); }

    int TrailVisualCount() const;
    void EquipTrailVisual(int index);

    Object* CarryPoint() const { return carryPoint; }
    /// Each takes the place of what was shown before.
    void ShowEgg(const EggDefinition* egg, float size);
    void ShowPet(const PetDefinition* pet, float size);
    void ClearHands();
    void SetCarryAnimation(bool carrying) { SetAnimatorBool(carryBoolParam, carrying); }

private:
    void Wake() override;
    void Tick() override;

    void StepWalk();
    Vec3 AvoidObstacles(Vec3 heading);
    bool IsFree(Vec3 direction);
    void WatchHeadway();

    std::optional<Vec3> destination;
    Ref<Object> runInPlaceAnchor;
    float currentMoveSpeed = 0;
    std::array<RaycastHit, 8> probeHits;
    Vec3 lastStuckSample;
    float stuckTimer = 0;
    double sidestepUntil = 0;
    /// -1 for left, 1 for right.
    float sidestepSign = 1;
    Ref<Object> heldVisual;
};
