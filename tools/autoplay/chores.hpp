#pragma once

struct Playthrough;

/// What the scripted player can spend its time on. Each looks at the game, and answers false at once if it is not worth
/// doing now. One that is interrupted throws a PlayError and is simply chosen again: none remembers anything.
namespace Chores {

/// A trip is worth making for this share more income.
inline constexpr double WorthwhileGain = 0.025;

bool HatchEgg(Playthrough& play);
/// Plants an egg, or puts a pet in a free place.
bool FillPen(Playthrough& play);
bool SwapPets(Playthrough& play);
bool SellSpares(Playthrough& play);
bool BuyPenPlace(Playthrough& play);
bool RobCamp(Playthrough& play);

bool PlaceMubble(Playthrough& play);
/// Collects the piles and upgrades the slots.
bool TendBase(Playthrough& play);
bool ExpandBase(Playthrough& play);
bool FetchMubbles(Playthrough& play);

/// The next treadmill level or trail, whichever costs less.
bool BuyTraining(Playthrough& play);
bool BuySpeed(Playthrough& play);
bool BeReborn(Playthrough& play);
/// Trains while the next guard is only a short while from being outrun.
bool TrainForNextZone(Playthrough& play);
/// A few seconds on the treadmill. There is always time for that.
bool Train(Playthrough& play);

/// What BuyTraining is saving up for; infinite when everything is bought.
double NextTrainingPrice();
/// Whether cash can be spared for a place in the pen or the base.
bool CanSpare(double price);

} // namespace Chores
