/*
 * Reads the options for the editor and for other platforms, and decides who gets to see them. Read
 * starts from the defaults in the struct and goes through the keys one by one; SettingsIfInEditor
 * then hands the settings out only in the editor.
 */
#include "sdk/settings/runtime_settings.hpp"

#include "engine/core/assets.hpp"
#include "engine/platform/device.hpp"
#include "sdk/settings/read_field.hpp"

RuntimeSettings RuntimeSettings::Read(const Data& data)
{
    RuntimeSettings settings;
    // Written by value name: "PortraitOnly" gives RotationLockType::PortraitOnly, and an absent
    // key leaves None.
    ReadField(data, "RotationLockType", settings.RotationLockType);
    ReadField(data, "DebugMode", settings.DebugMode);
    // The ratios are read as separate whole numbers that start at 0, so code that divides one by
    // the other has to rule out zero first.
    ReadField(data, "MobileAspectRatioX", settings.MobileAspectRatioX);
    ReadField(data, "MobileAspectRatioY", settings.MobileAspectRatioY);
    ReadField(data, "DesktopAspectRatioX", settings.DesktopAspectRatioX);
    ReadField(data, "DesktopAspectRatioY", settings.DesktopAspectRatioY);
    ReadField(data, "LanguageType", settings.LanguageType);
    // Starts as true, so the file has to say false to turn it off.
    ReadField(data, "EditorLogger", settings.EditorLogger);
    ReadField(data, "EditorAdsError", settings.EditorAdsError);
    ReadField(data, "EditorAdblockDetected", settings.EditorAdblockDetected);
    ReadField(data, "EditorDeviceType", settings.EditorDeviceType);
    ReadField(data, "EditorDeviceIsMobile", settings.EditorDeviceIsMobile);
    ReadField(data, "WebBuildsFolder", settings.WebBuildsFolder);
    ReadField(data, "WebBuildsName", settings.WebBuildsName);
    ReadField(data, "WebIcon", settings.WebIcon);
    ReadField(data, "WebBackground", settings.WebBackground);
    // A choice of four, not to be confused with the plain bool DecompressionFallback of a
    // platform's profile.
    ReadField(data, "DecompressionFallbackType", settings.DecompressionFallbackType);
    ReadField(data, "PrefsContainerTags", settings.PrefsContainerTags);
    ReadField(data, "YandexGamesDomainSDK", settings.YandexGamesDomainSDK);
    ReadField(data, "GamePushProjectId", settings.GamePushProjectId);
    ReadField(data, "GamePushToken", settings.GamePushToken);
    ReadField(data, "YandexGameId", settings.YandexGameId);
    ReadField(data, "YandexRewardedDesktopId", settings.YandexRewardedDesktopId);
    ReadField(data, "YandexRewardedMobileId", settings.YandexRewardedMobileId);
    ReadField(data, "GameDistributionId", settings.GameDistributionId);
    ReadField(data, "GoogleAdsClient", settings.GoogleAdsClient);
    ReadField(data, "GoogleAdsChannel", settings.GoogleAdsChannel);
    // Also starts as true: live ads need an explicit false.
    ReadField(data, "GoogleAdsTest", settings.GoogleAdsTest);
    ReadField(data, "AppodealAndroidAppKey", settings.AppodealAndroidAppKey);
    ReadField(data, "AppodealIOSAppKey", settings.AppodealIOSAppKey);
    ReadField(data, "IronSourceAppKey", settings.IronSourceAppKey);
    ReadField(data, "AdMobAndroidRewardedId", settings.AdMobAndroidRewardedId);
    ReadField(data, "AdMobIPhoneRewardedId", settings.AdMobIPhoneRewardedId);
    return settings;
}

RuntimeSettings* SettingsIfInEditor(RuntimeSettings* settings)
{
    // Checked before the pointer, so on a device the result is null even when settings were passed
    // in, and missing ones raise no error.
    if (!Device::IsEditor())
        return nullptr;
    if (!settings)
        Assets::ThrowMissing(RuntimeSettings::AssetName);
    // The same pointer that came in; ownership stays where it was.
    return settings;
}
