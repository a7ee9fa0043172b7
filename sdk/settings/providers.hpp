/*
 * Lists the choices for each module of the SDK. The first value of each enumeration is its zero
 * value, which PlatformProfile's fields start with, so moving another value to the front changes
 * the default of profiles that leave the key out.
 */
#pragma once

// Who supplies each module. `Engine` means built on the game engine. The value names appear in the settings assets
// and in the start-up log, and the per-system enumerations convert to the general ones by name.

enum class AdsProvider {
    None,
    YandexGames,
    GameDistribution,
    VKontakte,
    TovaskGames,
    CrazyGames,
    Poki,
    Playdeck,
    AdMob,
    Appodeal,
    CAS,
    IronSource,
    GamePush,
    CoolMath,
    Y8
};
// The numbers differ from AdsProvider: AdMob is 1 here but 8 there, where 1 is YandexGames. A cast
// would pick the wrong network, hence the conversion by name.
enum class AndroidAdsProvider { None, AdMob, Appodeal, CAS, IronSource };
enum class IOSAdsProvider { None, AdMob, Appodeal, CAS, IronSource };

enum class EventsReporterProvider { None, GameAnalytics, Adjust, Firebase };
enum class AndroidEventsReporterProvider { None, GameAnalytics, Adjust, Firebase };
// The three reporter lists agree in names and order. A name added to a per-system list needs its
// match in EventsReporterProvider.
enum class IOSEventsReporterProvider { None, GameAnalytics, Adjust, Firebase };

enum class AudioProvider { Engine };
enum class TimeScaleProvider { Engine };
enum class DateTimeProvider { Engine };
enum class DeviceInfoProvider { Engine };
enum class DeviceCursorProvider { Engine };
enum class DeviceBrowserProvider { Engine };

enum class FlagsProvider { None, YandexGames, GamePush };
// Has no None: a profile that names no provider gets Engine.
enum class LanguageProvider { Engine, YandexGames, VKontakte, GamePush };
enum class PlatformProvider {
    None,
    Web_TovaskGames,
    Web_YandexGames,
    Web_VKontakte,
    Web_OdnoKlassniki,
    Web_Playdeck,
    Web_Beeline,
    Android_Rustore,
    Android_Sber,
    Web_GameDistribution,
    Web_CrazyGames,
    Web_Poki,
    Web_Y8,
    Web_Kongregate,
    Web_Coolmath,
    Android_GooglePlay,
    Android_OneStore,
    Android_XiaomiGameCenter,
    Web_WeChat,
    GamePush
};
enum class PlayerProvider { None, YandexGames };
enum class PrefsProvider { Engine, YandexGames, VKontakte, CrazyGames, GamePush, Playdeck };
enum class SocialsProvider { None, YandexGames, VKontakte, GamePush };
enum class GameReadyProvider { None, Poki, YandexGames, Playdeck, GamePush, CoolMath };
enum class GameplayReporterProvider { None, CrazyGames, Poki, YandexGames, GamePush, CoolMath };
enum class AddressablesProvider { None, Engine };
// Starts with None, unlike the lists that begin with Engine, so the engine's logger has to be
// named in the profile.
enum class LoggerProvider { None, Engine };
enum class PauseEventsProvider { None, Engine };

enum class OverlayMode { Minimal, Everything };
