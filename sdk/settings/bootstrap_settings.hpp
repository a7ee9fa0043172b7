/*
 * Holds the platform choice together with the runtime assets, and finds the profile that goes with
 * it.
 */
#pragma once

#include "sdk/settings/runtime_assets.hpp"

/// The root of the SDK's settings.
struct BootstrapSettings {
    static constexpr std::string_view AssetName = "TovaskSDK/BootstrapSettings";

    PlatformType RuntimePlatform = PlatformType::Unknown;
    /// In the file, the name of another asset.
    ::RuntimeAssets RuntimeAssets;
    ::AndroidAdsProvider AndroidAdsProvider{};
    ::AndroidEventsReporterProvider AndroidEventsReporterProvider{};
    ::IOSAdsProvider IOSAdsProvider{};
    ::IOSEventsReporterProvider IOSEventsReporterProvider{};

    static BootstrapSettings Read(const Data& data);

    // With RuntimePlatform still Unknown and no profile of that type, this gives the first
    // profile.
    const PlatformMapping& GetActiveMapping() const { return GetPlatformMapping(RuntimePlatform); }
    // The result refers into RuntimeAssets, so it must not be used after these settings are gone.
    const PlatformMapping& GetPlatformMapping(PlatformType type) const
    {
        return RuntimeAssets.GetPlatformMapping(type);
    }
};
