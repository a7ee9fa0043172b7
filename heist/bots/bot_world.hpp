#pragma once

#include "engine/core/math.hpp"
#include "services/shared/pet_area.hpp"

#include <span>

class BotExitZone;
class EggPickup;
class IGuardVictim;
class PetSellZone;
class TrailShopTrigger;

/// What the rivals know of the scene. Every search gives null when there is nothing to find.
namespace BotWorld {

/// Seconds of game time for which one look at the scene's shops and exit zones serves all bots.
inline constexpr float RefreshInterval = 8;

/// Any one of them.
TrailShopTrigger* FindTrailShop();
PetSellZone* FindSellZone();
/// The nearest.
BotExitZone* FindExitZone(Vec3 position);

/// An empty list allows every zone.
bool IsAreaAllowed(PetArea area, std::span<const PetArea> allowedAreas);
/// It lies on its slot, in a zone that is open today.
bool IsOnOffer(const EggPickup* pickup);
/// Nobody has a claim on it, and its guard is asleep and has at most `maxGuardSpeedRatio` times the bot's points.
bool IsEligible(const EggPickup* pickup, const IGuardVictim& bot, std::span<const PetArea> allowedAreas,
                float maxGuardSpeedRatio);
/// A near egg among the best guarded that are eligible: those whose guard has at least `guardTierTolerance` times the
/// points of the strongest.
EggPickup* FindStealTarget(const IGuardVictim& bot, std::span<const PetArea> allowedAreas, float maxGuardSpeedRatio,
                           float guardTierTolerance);

} // namespace BotWorld
