/*
 * Adds greeting, hopping and income popups to a wandering pet. A greeting has two phases, the walk
 * to the player and the stay there, and OnArrived switches between them. greetingEndTime is the
 * deadline of whichever phase is running, and Tick ends the greeting when it passes. The hop is
 * only a start time, from which Lift works out the height.
 */
#include "heist/pets/pet_actor.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "heist/pets/pet_collection.hpp"
#include "heist/pets/pet_income_popup_pool.hpp"
#include "heist/pets/pet_pen.hpp"
#include "heist/pets/pet_world_label.hpp"

namespace {

/// Metres above the top of the body.
constexpr float LabelHeight = 0.4f;
constexpr float PopupHeight = 0.9f;

/// Seconds: granted on top of the time that the way takes, and spent with the player after it.
constexpr float GreetingWalkAllowance = 3;
constexpr float GreetingSeconds = 2.5f;
/// Metres: how far the player may move during a greeting, and how far the pet tries to go after it.
constexpr float PlayerLeeway = 2;
constexpr float PartingDistance = 3;
constexpr int PartingTries = 8;

} // namespace

void PetActor::Setup(const PetRecord& pet, PetPen& owner)
{
    petUid = pet.Uid;
    incomePerSecond = pet.IncomePerSecond();
    Owner().SetName(pet.Definition ? "Pet_" + pet.Definition->DisplayName() : "Pet");
    StartWandering(pet.Definition, pet.SizeMultiplier, owner.Area());
    // Without a definition the pet gets neither income popups nor a label.
    if (!pet.Definition)
        return;
    if (PetCollection* collection = PetCollection::Instance())
        collection->IncomeTick.Subscribe(*this, &PetActor::ShowIncome);
    if (PetWorldLabel* label = owner.CreateWorldLabel(Owner())) {
        // TopHeight is a height in the world, so the pet's own height is taken off for the local
        // position: a top at 1.5 over ground at 0.5 gives 1 + 0.4 = 1.4.
        label->Owner().SetLocalPosition(WorldUp * (TopHeight() + LabelHeight - Owner().Position().y));
        label->Bind(pet.Definition, incomePerSecond);
    }
}

bool PetActor::CanGreet() const
{
    return !IsGreeting() && Time::Now() >= greetingCooldownUntil;
}

void PetActor::BeginGreeting(Object& player, Vec3 greetingPoint)
{
    greetingPlayer = player;
    greetingPlayerPosition = player.Position();
    // Six metres at speed 2 take 3 seconds, so with the allowance the pet has 6 to arrive. This
    // needs a pet with a definition and a speed above 0.
    const float walkSeconds = FlatDistance(Owner().Position(), greetingPoint) / Definition()->moveSpeed;
    greetingEndTime = Time::Now() + walkSeconds + GreetingWalkAllowance;
    greetingArrived = false;
    // The upper end is excluded, which gives 1 or 2.
    greetingJumpsLeft = Random::Range(1, 3);
    WalkTo(greetingPoint);
}

void PetActor::EndGreeting()
{
    if (!IsGreeting())
        return;
    // Read before the reference is cleared, which is what makes IsGreeting false.
    const Vec3 playerPosition = greetingPlayer->Position();
    greetingPlayer = nullptr;
    greetingCooldownUntil = Time::Now() + Random::Range(10.0f, 16.0f);
    // Takes the first target far enough from the player. After eight tries the last pick stands,
    // even if it is nearer.
    for (int i = 0; i < PartingTries; ++i) {
        if (FlatDistance(PickTarget(), playerPosition) >= PartingDistance)
            break;
    }
}

void PetActor::Jump(float delay)
{
    // The start may lie in the future, so this covers waiting hops too: one asked for at 10 with a
    // delay of 1 blocks others until 11.55.
    if (Time::Now() >= jumpStartTime + JumpDuration)
        jumpStartTime = Time::Now() + delay;
}

void PetActor::ShowIncome()
{
    // A pet that has left the pen keeps its body until the end of the frame.
    if (PetIncomePopupPool* pool = PetIncomePopupPool::Instance(); pool && !Owner().IsBeingDestroyed())
        pool->Show(Flat(Owner().Position()) + WorldUp * (TopHeight() + PopupHeight), incomePerSecond);
}

void PetActor::Tick()
{
    if (!CanWander())
        return;
    // Checked first, so that a greeting which ends here lets the pet wander in the same frame.
    if (IsGreeting() && (Time::Now() >= greetingEndTime ||
                         FlatDistance(greetingPlayer->Position(), greetingPlayerPosition) > PlayerLeeway))
        EndGreeting();
    // During the walk to the player the base class still does the moving.
    if (IsGreeting() && greetingArrived)
        FacePlayerAndHop();
    else
        WanderingPet::Tick();
}

void PetActor::OnArrived()
{
    // Arrivals from ordinary wandering come here too and need nothing more.
    if (!IsGreeting())
        return;
    greetingArrived = true;
    // Replaces the deadline of the walk, so an early arrival does not lengthen the stay.
    greetingEndTime = Time::Now() + GreetingSeconds;
    nextGreetingJumpTime = Time::Now() + Random::Range(0.05f, 0.35f);
}

float PetActor::Lift() const
{
    // Before a delayed start t is 0, and after the hop, or with none yet, it is 1. Both give a
    // lift of 0.
    const float t = Clamp01(static_cast<float>(Time::Now() - jumpStartTime) / JumpDuration);
    // A parabola that peaks at t = 0.5, where 4 * 0.25 gives the full JumpHeight.
    return 4 * t * (1 - t) * JumpHeight;
}

void PetActor::FacePlayerAndHop()
{
    TurnTowards(greetingPlayer->Position() - Owner().Position());
    if (greetingJumpsLeft > 0 && Time::Now() >= nextGreetingJumpTime) {
        Jump(0);
        --greetingJumpsLeft;
        // Even the shortest gap is longer than the 0.55 seconds of a hop, so Jump does not refuse
        // the second for the first.
        nextGreetingJumpTime = Time::Now() + Random::Range(0.8f, 1.2f);
    }
    // The base Tick is skipped in this phase, so the body has to be animated from here.
    AnimateBody(0);
}
