#pragma once

#include "heist/pets/wandering_pet.hpp"

#include <string>

class PetPen;
struct PetRecord;

/// A pet in the player's pen. It wanders under a label, shows what it earns, and comes to greet when the pen asks.
class PetActor : public WanderingPet {
public:
    static constexpr float JumpDuration = 0.55f;
    static constexpr float JumpHeight = 0.35f;

    void Setup(const PetRecord& pet, PetPen& owner);
    const std::string& PetUid() const { return petUid; }

    bool IsGreeting() const { return static_cast<bool>(greetingPlayer); }
    bool CanGreet() const;
    /// Walks to the point, faces the player and hops once or twice. It gives up when the player moves off.
    void BeginGreeting(Object& player, Vec3 greetingPoint);
    /// Walks away, and will not greet again for a while.
    void EndGreeting();
    /// Ignored while a hop is running or due.
    void Jump(float delay);
    void ShowIncome();

private:
    void Tick() override;
    void OnArrived() override;
    float Lift() const override;

    void FacePlayerAndHop();

    std::string petUid;
    double incomePerSecond = 0;

    Ref<Object> greetingPlayer;
    /// Where the player stood when the greeting began.
    Vec3 greetingPlayerPosition;
    bool greetingArrived = false;
    int greetingJumpsLeft = 0;
    /// These four are game times.
    double greetingEndTime = 0;
    double greetingCooldownUntil = 0;
    double nextGreetingJumpTime = 0;
    double jumpStartTime = -std::numeric_limits<double>::infinity();
};
