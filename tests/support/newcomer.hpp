#pragma once

#include "tools/driver/game_driver.hpp"

/// A player who knows nothing but what the screen shows: they press just past the tip of a finger that they can see,
/// hold a prompt that the arrows have led to, and otherwise follow the arrows in view, edging round whatever is in the
/// way. Arrows that are out of view make them look around; with nothing shown, they wait.
class Newcomer {
public:
    explicit Newcomer(GameDriver& game) : game(game) {}

    /// False if the seconds of game time ran out first.
    bool PlayUntil(const std::function<bool()>& done, double maxSeconds);

private:
    bool PressAtFinger();
    bool HoldPrompt();
    void FollowArrows(Vec3 heading);
    void LookAround();

    GameDriver& game;
    /// The way the arrows last pointed. The row ends short of its target, so they run on for a few steps.
    Vec3 lastHeading;
    int framesToRunOn = 0;
    int framesBlocked = 0;
    int framesToEdge = 0;
};
