#pragma once

#include "heist/pets/pen_area.hpp"

#include <span>
#include <vector>

class PetActor;

/// Now and then sends a few pets to greet a player who is in the pen.
class PetGreetings {
public:
    /// The greeters jump for joy, at once or the next time the player is in the pen.
    void Celebrate() { celebrationPending = true; }
    /// Once a frame. A full pen sends up to three pets at a time, any other up to two.
    void Update(const PenArea& area, std::span<const Ref<PetActor>> pets, bool isPenFull);

private:
    void Dismiss();
    void PutOffFor(float minSeconds, float maxSeconds);
    void StartTurn(Object& player, const PenArea& area, std::span<const Ref<PetActor>> pets, int limit);
    void JumpIfCelebrating();

    std::vector<Ref<PetActor>> greetingPets;
    /// Game time.
    double nextGreetingTime = 0;
    bool playerWasInside = false;
    bool celebrationPending = false;
};
