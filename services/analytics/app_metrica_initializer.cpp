/*
 * Reads the API key from its resource and activates the ad-revenue SDK with it, logging a failure
 * instead of passing it on.
 */
#include "services/analytics/app_metrica_initializer.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "services/shared/vendor_sdks.hpp"

AppMetricaConfiguration AppMetricaConfiguration::Read(const Data& data)
{
    return {data.Get<std::string>("apiKey")};
}

void AppMetricaInitializer::Initialize()
{
    try {
        const auto& settings = Assets::Require<AppMetricaConfiguration>(AppMetricaConfiguration::ResourceName);
        // Both crash reporting switches default to true, so they have to be turned off by name.
        Vendors().adRevenue->Activate(
            {.apiKey = settings.apiKey, .crashReporting = false, .nativeCrashReporting = false});
    } catch (const ContentError&) {
        // Its message may quote the file, and with it the key.
        Log::Error("[AppMetrica] {} is missing or malformed.", AppMetricaConfiguration::ResourceName);
    } catch (const std::exception& failure) {
        Log::Error("[AppMetrica] Activation failed: {}", failure.what());
    }
}
