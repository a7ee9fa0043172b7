/*
 * Fills a platform's profile from its settings data, one field per key.
 */
#include "sdk/settings/platform_mapping.hpp"

#include "sdk/settings/read_field.hpp"

PlatformMapping PlatformMapping::Read(const Data& data)
{
    PlatformMapping mapping;
    // Only a short name for the private member: the reads below write into the mapping that is
    // returned.
    PlatformProfile& profile = mapping.profile;
    // This is the value that RuntimeAssets::GetPlatformMapping searches by.
    ReadField(data, "PlatformType", profile.PlatformType);
    // Enumerations are written by name: "AdMob" gives AdsProvider::AdMob. An absent key leaves the
    // zero value, here None.
    ReadField(data, "AdsProvider", profile.AdsProvider);
    ReadField(data, "AudioProvider", profile.AudioProvider);
    ReadField(data, "FlagsProvider", profile.FlagsProvider);
    ReadField(data, "LanguageProvider", profile.LanguageProvider);
    ReadField(data, "PlatformProvider", profile.PlatformProvider);
    ReadField(data, "PlayerProvider", profile.PlayerProvider);
    // PrefsProvider has no None, so an absent key means Engine.
    ReadField(data, "PrefsProvider", profile.PrefsProvider);
    ReadField(data, "SocialsProvider", profile.SocialsProvider);
    ReadField(data, "GameReadyProvider", profile.GameReadyProvider);
    ReadField(data, "EventsReporterProvider", profile.EventsReporterProvider);
    ReadField(data, "GameplayReporterProvider", profile.GameplayReporterProvider);
    ReadField(data, "DeviceInfoProvider", profile.DeviceInfoProvider);
    ReadField(data, "DeviceCursorProvider", profile.DeviceCursorProvider);
    ReadField(data, "DeviceBrowserProvider", profile.DeviceBrowserProvider);
    ReadField(data, "AddressablesProvider", profile.AddressablesProvider);
    ReadField(data, "TimeScaleProvider", profile.TimeScaleProvider);
    ReadField(data, "DateTimeProvider", profile.DateTimeProvider);
    ReadField(data, "LoggerProvider", profile.LoggerProvider);
    ReadField(data, "PauseEventsProvider", profile.PauseEventsProvider);
    // An absent key leaves Minimal, the first value.
    ReadField(data, "OverlayMode", profile.OverlayMode);
    // This and the next field are not enumerations, so ReadField hands them to Data::ReadInto
    // instead of looking up a value name.
    ReadField(data, "WrapperScript", profile.WrapperScript);
    ReadField(data, "DecompressionFallback", profile.DecompressionFallback);
    return mapping;
}
