#pragma once

#include "services/shared/pet_area.hpp"

/// The events that go to the event analytics SDK. A once-only event is marked as sent before it is queued, so one
/// that is then lost is not sent again.
namespace FirebaseEvents {

/// Once per zone.
void ReportGuardComplete(PetArea zone);
void ReportTrailBuy(std::string_view trailName);
void ReportTreadmillUpgrade(int level);
void ReportTreadmillPurchased(double price);

/// Each of these once per install.
void ReportFirstEggTaken();
void ReportFirstEggOpened();
void ReportFirstPetPlaced();

/// For maintenance: every once-only event will be sent again.
void ResetFirstTimeFlags();

} // namespace FirebaseEvents
