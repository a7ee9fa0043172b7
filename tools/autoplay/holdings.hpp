#pragma once

/// What the player has at one moment.
struct Holdings {
    double cash = 0;
    double speedPoints = 0;
    float metresPerSecond = 0;
    /// Cash a second from the pen, and from the base with its rebirth multiplier.
    double petIncome = 0;
    double mubbleIncome = 0;

    static Holdings Now();

    double Income() const { return petIncome + mubbleIncome; }
};
