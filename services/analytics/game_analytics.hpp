#pragma once

#include "services/shared/egg_tier.hpp"
#include "services/shared/pet_area.hpp"

/// Milestones that go to the log and no further.
namespace GameAnalytics {

inline constexpr const auto& GuardAreas = AllPetAreas;

void ReportMubblePickup(std::string_view mubbleName);
void ReportSpeedUpgrade(double speedValue);
void ReportBaseUpgrade(int upgradeLevel);
void ReportStartFuse();
void ReportFinishFuse(std::string_view rarityName);
void ReportTrailPurchase(int trailNumber);
void ReportEggStolen(PetArea zone, EggTier tier);
void ReportTreadmillUpgrade(int upgradeLevel);

/// Each of these once per install, the last once per zone.
void ReportFirstSpeedShopOpen();
void ReportFirstFusePanelOpen();
void ReportGuardPassed(PetArea zone);

int PickupCount();
void SetPickupCount(int count);
bool FirstSpeedShopSent();
void SetFirstSpeedShopSent(bool sent);
bool FirstFusePanelSent();
void SetFirstFusePanelSent(bool sent);
bool IsGuardPassed(PetArea zone);

/// For maintenance: forgets all of the above, and the once-only events of FirebaseEvents too.
void ResetAnalyticsData();

} // namespace GameAnalytics
