#pragma once

#include "engine/tween/tween.hpp"

class Image;

/// The progress of a press-and-hold and the bar that shows it, on game time.
class HoldFill {
public:
    /// Optional; an image in filled mode.
    Ref<Image> bar;

    bool IsHolding() const { return holding; }

    /// Goes on from the progress reached. If the bar is still draining, that progress is lost when the drain ends,
    /// unless StopDraining is called.
    void Press() { holding = true; }
    /// Ends a hold, if there is one, and drains the bar. This must stay at its address for as long as `owner` lives.
    void Release(const Tracked& owner, float drainSeconds);
    void StopDraining() { drain.Kill(); }
    /// Ends the hold and leaves the bar as it is.
    void Freeze() { holding = false; }
    /// Empties the bar at once. A hold goes on, from nothing.
    void Empty();

    /// One frame of the hold. True, and the hold is over, when the bar has become full.
    bool Advance(float holdSeconds);

private:
    bool holding = false;
    float progress = 0;
    Tween drain;
};
