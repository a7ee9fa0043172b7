#pragma once

#include "tools/driver/game_driver.hpp"

/// Turns the camera to look up the lanes. The keys then run true along them, and the boards at home are in view.
void LookAhead(GameDriver& game);

/// Runs straight to a point. Being sent back to the start on the way, by a wave or by nightfall, is a PlayError.
void RunTo(GameDriver& game, Vec3 target, float reach = 0.5f);
/// The same from anywhere, the treadmill too, and round the buildings.
void GoTo(GameDriver& game, Vec3 target, float reach = 0.5f);

/// The nearest place to `z` where no tree or rock stands between the lanes: a point on the heist lane's side, clear of
/// the waves, and one on the other.
std::pair<Vec3, Vec3> CrossingNear(float z);

/// Whether so many seconds of the day are left.
bool HasDaylightFor(double seconds);
/// Whether night falls within so many seconds.
bool IsDuskWithin(double seconds);
