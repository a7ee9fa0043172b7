#pragma once

#include "sdk/device/device.hpp"
#include "sdk/language/language.hpp"

#include <string>
#include <vector>

class Data;

enum class DecompressionFallbackType { Automatic, FromProject, ForceOn, ForceOff };
enum class RotationLockType { None, PortraitOnly, LandscapeOnly };

/// Options for the editor and for other platforms. Nothing here changes how the game behaves on a device.
struct RuntimeSettings {
    static constexpr std::string_view AssetName = "TovaskSDK/RuntimeSettings";

    ::RotationLockType RotationLockType = RotationLockType::None;
    bool DebugMode = false;
    int MobileAspectRatioX = 0;
    int MobileAspectRatioY = 0;
    int DesktopAspectRatioX = 0;
    int DesktopAspectRatioY = 0;

    // What the editor pretends.
    ::LanguageType LanguageType = LanguageType::English;
    bool EditorLogger = true;
    bool EditorAdsError = false;
    bool EditorAdblockDetected = false;
    DeviceType EditorDeviceType = DeviceType::Unknown;
    bool EditorDeviceIsMobile = false;

    // For web builds. The two pictures are file names.
    std::string WebBuildsFolder;
    std::string WebBuildsName;
    std::string WebIcon;
    std::string WebBackground;
    ::DecompressionFallbackType DecompressionFallbackType = DecompressionFallbackType::Automatic;
    std::vector<std::string> PrefsContainerTags = {"json-data"};

    // The game's identity on portals and ad networks.
    bool YandexGamesDomainSDK = false;
    std::string GamePushProjectId;
    std::string GamePushToken;
    std::string YandexGameId;
    std::string YandexRewardedDesktopId;
    std::string YandexRewardedMobileId;
    std::string GameDistributionId;
    std::string GoogleAdsClient;
    std::string GoogleAdsChannel;
    bool GoogleAdsTest = true;
    std::string AppodealAndroidAppKey;
    std::string AppodealIOSAppKey;
    std::string IronSourceAppKey;
    std::string AdMobAndroidRewardedId;
    std::string AdMobIPhoneRewardedId;

    static RuntimeSettings Read(const Data& data);
};

/// The settings when running in the editor, and null on a device. Only the editor cannot do without them: there a
/// missing asset throws.
RuntimeSettings* SettingsIfInEditor(RuntimeSettings* settings);
