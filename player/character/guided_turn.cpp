/*
 * Finds the level direction to turn in, and counts the time of a turn from Start through
 * successive calls of Advance.
 */
#include "player/character/guided_turn.hpp"

std::optional<Vec3> GuidedTurn::Heading(const Object* from, const Object* to)
{
    if (!from || !to)
        return std::nullopt;
    const Vec3 offset = Flat(to->Position() - from->Position());
    return SquaredLength(offset) < 1e-4f ? std::nullopt : std::optional(offset);
}

void GuidedTurn::Start(float seconds)
{
    elapsed = 0;
    // Zero or a negative duration becomes 0.01, so that Advance has something to divide by.
    length = std::max(0.01f, seconds);
}

float GuidedTurn::Advance(float seconds)
{
    elapsed += seconds;
    return SmoothStep(elapsed / length);
}
