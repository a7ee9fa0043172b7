/*
 * Builds one set of SDK objects per run, each slot starting with its local implementation;
 * assigning to a member of Vendors() changes it for later callers.
 */
#include "services/shared/vendor_sdks.hpp"

#include "engine/core/per_run.hpp"
#include "services/ads/local_ads.hpp"
#include "services/ads/local_consent.hpp"
#include "services/analytics/local_analytics.hpp"

VendorSdks::VendorSdks()
    : consent(std::make_shared<LocalConsent>()), ads(std::make_shared<LocalAds>()),
      events(std::make_shared<LocalEventAnalytics>()), adRevenue(std::make_shared<LocalAdRevenue>())
{}

VendorSdks& Vendors()
{
    return PerRun<VendorSdks>();
}
