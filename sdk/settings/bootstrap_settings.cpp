/*
 * Builds the root settings from their data, following the reference to the runtime assets on the
 * way.
 */
#include "sdk/settings/bootstrap_settings.hpp"

#include "engine/core/assets.hpp"
#include "sdk/settings/read_field.hpp"

BootstrapSettings BootstrapSettings::Read(const Data& data)
{
    BootstrapSettings settings;
    ReadField(data, "RuntimePlatform", settings.RuntimePlatform);
    // The field holds an asset name, not the assets themselves. The leading :: picks the type,
    // which the member of the same name hides here.
    settings.RuntimeAssets = Assets::Require<::RuntimeAssets>(data.Get<std::string>("RuntimeAssets"));
    ReadField(data, "AndroidAdsProvider", settings.AndroidAdsProvider);
    ReadField(data, "AndroidEventsReporterProvider", settings.AndroidEventsReporterProvider);
    ReadField(data, "IOSAdsProvider", settings.IOSAdsProvider);
    ReadField(data, "IOSEventsReporterProvider", settings.IOSEventsReporterProvider);
    return settings;
}
