#pragma once

#include "engine/core/object.hpp"

#include <optional>

/// The clock of a turn that the game makes on the player's behalf: it starts and ends softly.
class GuidedTurn {
public:
    /// The level offset from one object to another. Nothing if either is missing or they are within a centimetre.
    static std::optional<Vec3> Heading(const Object* from, const Object* to);

    bool IsRunning() const { return elapsed < length; }
    void Start(float seconds);
    /// How much of the turn is done, from 0 to 1.
    float Advance(float seconds);

private:
    float elapsed = 0;
    float length = 0;
};
