#pragma once

#include "sdk/analytics/analytics.hpp"
#include "sdk/device/device.hpp"
#include "sdk/language/language.hpp"
#include "sdk/prefs/prefs.hpp"
#include "sdk/time/time.hpp"

#include <memory>
#include <string_view>

class IAds;
class IAudio;
class IBootstrapFactory;
class IFlags;
class IPlatform;
class IPlatformMapping;
class IPlayer;
class IRemote;
class ISocials;

/// The game's one way into the platform SDK. It serves from before the first scene until its callback relay is
/// destroyed at quit, and throws std::logic_error outside that time. So save on the pause or quit notice, never in
/// OnDestroyed, and ask for a module each time in place of keeping it. Main thread only.
class TovaskSDK {
public:
    static constexpr std::string_view Version = "3.19.12+merge4";

    /// Composes the modules. The factory owns what it builds, so it is kept for as long as the SDK runs.
    static void Initialize(std::unique_ptr<IBootstrapFactory> bootstrapFactory,
                           const IPlatformMapping& platformMapping);

    static IAds& Ads();
    static IAnalytics& Analytics();
    static IAudio& Audio();
    static IDevice& Device();
    static IFlags& Flags();
    static ILanguage& Language();
    static IPlatform& Platform();
    static IPlayer& Player();
    static IPrefs& Prefs();
    static IRemote& Remote();
    static ISocials& Socials();
    static ITime& Time();
};
