/*
 * Loads the two settings assets, adjusts a copy of the Android provider mapping and starts
 * TovaskSDK with a factory made from them.
 */
#include "sdk/startup/bootstrap.hpp"

#include "engine/core/assets.hpp"
#include "sdk/core/enum_names.hpp"
#include "sdk/settings/bootstrap_settings.hpp"
#include "sdk/settings/runtime_settings.hpp"
#include "sdk/startup/bootstrap_factory.hpp"
#include "sdk/tovask_sdk.hpp"

void Bootstrap::Initialize()
{
    const auto& settings = Assets::Require<BootstrapSettings>(BootstrapSettings::AssetName);
    // May be null, which the factory accepts.
    const auto* runtimeSettings = Assets::Load<RuntimeSettings>(RuntimeSettings::AssetName);

    PlatformMapping mapping = settings.GetPlatformMapping(PlatformType::Android_Generic);
    // The choice crosses over by enumerator name, so the name used in the settings must also exist
    // in AdsProvider.
    mapping.OverrideAds(ParseEnum<AdsProvider>(EnumName(settings.AndroidAdsProvider)));
    mapping.OverrideEventsReporter(ParseEnum<EventsReporterProvider>(EnumName(settings.AndroidEventsReporterProvider)));

    TovaskSDK::Initialize(std::make_unique<BootstrapFactory>(mapping, settings.RuntimeAssets, runtimeSettings),
                          mapping);
}
