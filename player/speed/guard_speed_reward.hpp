#pragma once

/// The speed points offered for an ad to a player whom a guard has caught: enough to outrun that guard if it was a
/// near thing, and a share of the player's points otherwise. 0 when no fair offer can be made.
double CalculateGuardSpeedReward(double playerSpeedPoints, double guardSpeedPoints);

/// To two significant digits and a whole number, at least 1.
double RoundDownToNiceNumber(double value);
double RoundUpToNiceNumber(double value);
