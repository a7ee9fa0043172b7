#pragma once

#include "services/ads/ads_sdk.hpp"
#include "services/ads/consent_sdk.hpp"
#include "services/analytics/ad_revenue_sdk.hpp"
#include "services/analytics/event_analytics_sdk.hpp"

#include <memory>

/// The outside SDKs behind the ads and analytics services. Each starts as a local stand-in that uses no network; a
/// port, or a test, puts its own in their place before the services start.
struct VendorSdks {
    VendorSdks();

    std::shared_ptr<IConsentSdk> consent;
    std::shared_ptr<IAdsSdk> ads;
    std::shared_ptr<IEventAnalyticsSdk> events;
    std::shared_ptr<IAdRevenueSdk> adRevenue;
};

/// Those of this run. Main thread only.
VendorSdks& Vendors();
