/*
 * Runs the greetings in turns. An update outside the pen sends all greeters away; one inside drops
 * those that have finished, starts a turn when nobody is greeting and one is due, and then lets
 * the greeters jump if a celebration is pending. The greeter list, the next due time and the
 * pending flag carry over between updates.
 */
#include "heist/pets/pet_greetings.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "heist/camps/egg_carry_controller.hpp"
#include "heist/pets/pet_actor.hpp"
#include "services/shared/player_lookup.hpp"

namespace {

/// A spot near the player that is not under their feet, and not next to one already taken.
std::optional<Vec3> FindGreetingPoint(Vec3 player, const PenArea& area, std::span<const Vec3> taken)
{
    constexpr int tries = 16;
    for (int i = 0; i < tries; ++i) {
        const float angle = Random::Range(0.0f, 2 * Pi);
        const float radius = Random::Range(1.2f, 2.0f);
        const Vec3 point = area.Confine(player + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
        const auto isBeside = [point](Vec3 other) { return Distance(point, other) < 1.2f; };
        // Measured after confining, which can push a point back toward the player: one that ends
        // up 0.5 from them is rejected. The tries are limited because a crowded corner may have no
        // room at all.
        if (Distance(point, player) >= 1 && std::ranges::none_of(taken, isBeside))
            return point;
    }
    return std::nullopt;
}

} // namespace

void PetGreetings::Update(const PenArea& area, std::span<const Ref<PetActor>> pets, bool isPenFull)
{
    Object* player = PlayerLookup::Find(nullptr, {});
    if (!player || !area.ContainsXZ(player->Position())) {
        // A pending celebration is left as it is, to wait for the player's return.
        Dismiss();
        return;
    }
    // True only in the first update after the player comes in. The short wait set here doesn't
    // hold back a celebration, which ignores the due time.
    if (!std::exchange(playerWasInside, true)) {
        PutOffFor(0.3f, 0.9f);
        if (const EggCarryController* carrier = EggCarryController::Instance(); carrier && carrier->HeldEgg())
            Celebrate();
    }

    const auto isDone = [](const PetActor* pet) { return !pet || !pet->IsGreeting(); };
    // The pause begins when the last greeter is done, not after each one. Pets that no longer
    // exist count as done.
    if (std::erase_if(greetingPets, isDone) > 0 && greetingPets.empty())
        PutOffFor(4, 7);
    if (greetingPets.empty() && (celebrationPending || Time::Now() >= nextGreetingTime))
        StartTurn(*player, area, pets, isPenFull ? 3 : 2);
    JumpIfCelebrating();
}

void PetGreetings::Dismiss()
{
    for (PetActor* pet : greetingPets) {
        if (pet)
            pet->EndGreeting();
    }
    greetingPets.clear();
    playerWasInside = false;
}

void PetGreetings::PutOffFor(float minSeconds, float maxSeconds)
{
    // This can only move the greeting later: if it is due at 100, a wait that ends at 95 changes
    // nothing.
    nextGreetingTime = std::max(nextGreetingTime, Time::Now() + Random::Range(minSeconds, maxSeconds));
}

void PetGreetings::StartTurn(Object& player, const PenArea& area, std::span<const Ref<PetActor>> pets, int limit)
{
    // Set before looking for candidates, so a turn that finds none isn't tried again every frame.
    nextGreetingTime = Time::Now() + Random::Range(12.0f, 18.0f);
    std::vector<PetActor*> candidates;
    for (PetActor* pet : pets) {
        if (pet && pet->CanGreet())
            candidates.push_back(pet);
    }
    if (candidates.empty())
        return;

    // The upper bound is exclusive, hence the 1 added: a limit of 3 with two candidates gives one
    // or two greeters.
    const int greeters = Random::Range(1, std::min(limit, static_cast<int>(candidates.size())) + 1);
    std::vector<Vec3> points;
    while (std::ssize(points) < greeters) {
        const std::optional<Vec3> point = FindGreetingPoint(player.Position(), area, points);
        // Without a free spot the turn ends with the pets already sent.
        if (!point)
            return;
        const auto chosen = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        (*chosen)->BeginGreeting(player, *point);
        greetingPets.emplace_back(*chosen);
        candidates.erase(chosen);
        points.push_back(*point);
    }
}

void PetGreetings::JumpIfCelebrating()
{
    // The flag is used up even if nobody is there to jump.
    if (!std::exchange(celebrationPending, false))
        return;
    for (PetActor* pet : greetingPets)
        pet->Jump(Random::Range(0.0f, 0.4f));
}
