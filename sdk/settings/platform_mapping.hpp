/*
 * Describes which provider serves each module on one platform. Read builds a mapping from settings
 * data, after which only the ads and events reporter choices can be changed, through the two
 * overrides.
 */
#pragma once

#include "sdk/platform/platform.hpp"
#include "sdk/settings/providers.hpp"

#include <string>

class Data;

/// The providers chosen for one platform. All are named in the start-up log, but on a phone only LoggerProvider and
/// PauseEventsProvider decide anything.
struct PlatformProfile {
    ::PlatformType PlatformType{};
    ::AdsProvider AdsProvider{};
    ::AudioProvider AudioProvider{};
    ::FlagsProvider FlagsProvider{};
    ::LanguageProvider LanguageProvider{};
    ::PlatformProvider PlatformProvider{};
    ::PlayerProvider PlayerProvider{};
    ::PrefsProvider PrefsProvider{};
    ::SocialsProvider SocialsProvider{};
    ::GameReadyProvider GameReadyProvider{};
    ::EventsReporterProvider EventsReporterProvider{};
    ::GameplayReporterProvider GameplayReporterProvider{};
    ::DeviceInfoProvider DeviceInfoProvider{};
    ::DeviceCursorProvider DeviceCursorProvider{};
    ::DeviceBrowserProvider DeviceBrowserProvider{};
    ::AddressablesProvider AddressablesProvider{};
    ::TimeScaleProvider TimeScaleProvider{};
    ::DateTimeProvider DateTimeProvider{};
    ::LoggerProvider LoggerProvider{};
    ::PauseEventsProvider PauseEventsProvider{};
    ::OverlayMode OverlayMode{};

    // For web builds.
    std::string WrapperScript;
    bool DecompressionFallback = false;
};

// What users of a mapping may do: read the whole profile, and replace two of its choices.
class IPlatformMapping {
public:
    virtual ~IPlatformMapping() = default;

    // Gives a reference, not a copy, so a PlatformMapping's later overrides show through a
    // reference obtained earlier.
    virtual const PlatformProfile& Profile() const = 0;
    /// The overrides last for this run only.
    virtual void OverrideAds(AdsProvider provider) = 0;
    virtual void OverrideEventsReporter(EventsReporterProvider provider) = 0;
};

// Copies are independent, since the profile is held by value: overriding one copy leaves the
// others as they were.
class PlatformMapping final : public IPlatformMapping {
public:
    static PlatformMapping Read(const Data& data);

    const PlatformProfile& Profile() const override { return profile; }
    // Not const, so it cannot be called through the const reference that
    // RuntimeAssets::GetPlatformMapping returns; the caller needs a mapping it may change, such as
    // a copy.
    void OverrideAds(AdsProvider provider) override { profile.AdsProvider = provider; }
    void OverrideEventsReporter(EventsReporterProvider provider) override { profile.EventsReporterProvider = provider; }

private:
    PlatformProfile profile;
};
