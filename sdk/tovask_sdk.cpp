/*
 * Starts the SDK and serves its modules through static accessors. Initialize stores the factory
 * and builds a Facade, whose constructor requests the modules one after another and registers the
 * public ones. An accessor goes through the free Module function to the container of that facade,
 * which sits in the SdkState of the run. When the event dispatcher reports its destruction the
 * facade is dropped, and the accessors throw from then on.
 */
#include "sdk/tovask_sdk.hpp"

#include "engine/core/per_run.hpp"
#include "sdk/ads/ads.hpp"
#include "sdk/audio/audio.hpp"
#include "sdk/core/enum_names.hpp"
#include "sdk/core/event_dispatcher.hpp"
#include "sdk/core/sdk_module.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/master_events.hpp"
#include "sdk/events/shared_events.hpp"
#include "sdk/platform/flags.hpp"
#include "sdk/platform/player.hpp"
#include "sdk/remote/remote.hpp"
#include "sdk/settings/platform_mapping.hpp"
#include "sdk/socials/socials.hpp"
#include "sdk/startup/bootstrap_factory.hpp"

#include <fmt/core.h>

#include <mutex>

namespace {

/// The running SDK.
class Facade {
public:
    Facade(IBootstrapFactory& factory, const PlatformProfile& profile);

    template <typename Interface>
    Interface& Module() const
    {
        return *dependencyContainer.Resolve<Interface>();
    }

private:
    // The interface is deduced from the factory's return type, so a module is filed under the type
    // its accessor asks for, such as IAudio.
    template <typename Interface>
    Interface& Register(Interface& module)
    {
        dependencyContainer.Register<Interface>(&module);
        return module;
    }

    // With the role Logger and the provider Engine the message reads "Logger by Engine."
    template <typename Provider>
    void LogProvider(std::string_view role, Provider provider) const
    {
        LogMessage(fmt::format("{} by {}.", role, EnumName(provider)));
    }

    void LogMessage(std::string message) const;
    void OnRelayDestroyed() const;

    IDependencyContainer& dependencyContainer;
    IEventAggregator& eventAggregator;
    Subscriptions subscriptions;
};

struct SdkState {
    /// Kept to the end of the run, because the SDK's scene objects can outlast a facade that stopped or failed to
    /// start.
    std::vector<std::unique_ptr<IBootstrapFactory>> factories;
    // Empty until a facade is fully constructed, and again once the relay is destroyed.
    std::unique_ptr<Facade> instance;
};

std::mutex instanceLock;

// The order follows the factory's lookups: the language needs the preferences and the platform,
// and the socials need the preferences. Until this constructor returns, SdkState::instance is
// still empty, so a module or listener that calls TovaskSDK::Prefs() in the meantime gets the
// std::logic_error.
Facade::Facade(IBootstrapFactory& factory, const PlatformProfile& profile)
    : dependencyContainer(factory.CreateDependencyContainer()), eventAggregator(factory.CreateEventAggregator())
{
    factory.CreateEventDispatcher().Destroyed().Subscribe(subscriptions, [this] { OnRelayDestroyed(); });
    factory.CreateJSCallbacks();
    // Messages travel as bus events, so this class sends its first one only after the logger has
    // been created.
    factory.CreateLogger();
    LogProvider("Logger", profile.LoggerProvider);
    LogMessage(fmt::format("Version is {}.", TovaskSDK::Version));

    LogProvider("Audio", profile.AudioProvider);
    Register(factory.CreateAudio());

    LogProvider("TimeScale", profile.TimeScaleProvider);
    LogProvider("DateTime", profile.DateTimeProvider);
    Register(factory.CreateTime());

    LogProvider("PauseEvents", profile.PauseEventsProvider);
    // Neither the template nor the pause events are registered, so no accessor leads to them; the
    // factory keeps them alive.
    factory.ResolvePauseTemplate();
    factory.CreatePauseEvents();

    LogProvider("GameReady", profile.GameReadyProvider);
    LogProvider("EventsReporter", profile.EventsReporterProvider);
    LogProvider("GameplayReporter", profile.GameplayReporterProvider);
    Register(factory.CreateAnalytics());

    LogProvider("DeviceInfo", profile.DeviceInfoProvider);
    LogProvider("DeviceCursor", profile.DeviceCursorProvider);
    LogProvider("DeviceBrowser", profile.DeviceBrowserProvider);
    const IDevice& device = Register(factory.CreateDevice());
    LogMessage(fmt::format("Device is {}.", EnumName(device.Type())));
    LogMessage(fmt::format("Device mobile is {}.", BoolWord(device.IsMobile())));

    LogProvider("Prefs", profile.PrefsProvider);
    Register(factory.CreatePrefs());

    LogProvider("Flags", profile.FlagsProvider);
    Register(factory.CreateFlags());

    LogProvider("Platform", profile.PlatformProvider);
    const IPlatform& platform = Register(factory.CreatePlatform());
    LogMessage(fmt::format("Platform is {}.", EnumName(platform.Current())));

    LogProvider("Language", profile.LanguageProvider);
    const ILanguage& language = Register(factory.CreateLanguage());
    LogMessage(fmt::format("Language is {}.", EnumName(language.Current())));

    LogProvider("Player", profile.PlayerProvider);
    Register(factory.CreatePlayer());

    LogProvider("Socials", profile.SocialsProvider);
    Register(factory.CreateSocials());

    LogProvider("Ads", profile.AdsProvider);
    factory.ResolveRewardsTemplate();
    Register(factory.CreateAds());

    LogProvider("Addressables", profile.AddressablesProvider);
    Register(factory.CreateRemote());

    factory.CreateOverlay();
    LogMessage("Broadcasting constructor success.");
    // Published last, so that listeners hear of success only after all modules have been built and
    // registered.
    eventAggregator.Publish(RootMasterEvent::constructorSuccess);
}

void Facade::LogMessage(std::string message) const
{
    eventAggregator.Publish(LoggerSharedEvent::CreateMessage("TovaskSDK", std::move(message)));
}

void Facade::OnRelayDestroyed() const
{
    LogMessage("OnDestroy.");
    // Destroys the facade this call runs on, so the message has to go out first and no member may
    // be used afterwards. The factory and its modules stay in SdkState.
    PerRun<SdkState>().instance.reset();
}

// Looks the facade up on each call, so that use before start-up or after the relay's end is
// noticed here and throws.
template <typename Interface>
Interface& Module()
{
    const std::unique_ptr<Facade>& instance = PerRun<SdkState>().instance;
    if (!instance)
        throw std::logic_error("TovaskSDK must be initialized before use.");
    return instance->Module<Interface>();
}

} // namespace

void TovaskSDK::Initialize(std::unique_ptr<IBootstrapFactory> bootstrapFactory, const IPlatformMapping& platformMapping)
{
    if (!bootstrapFactory)
        throw std::invalid_argument("bootstrapFactory is absent.");

    // Held through the whole construction, so a second thread that calls Initialize waits and then
    // finds the finished instance. A module under construction must not call Initialize itself,
    // because one thread cannot lock a std::mutex twice.
    const std::lock_guard lock(instanceLock);
    SdkState& state = PerRun<SdkState>();
    if (state.instance)
        throw std::logic_error("TovaskSDK instance already exists!");
    // Stored before the facade is built. If construction throws, the factory stays in the list
    // with what it has built and the instance stays empty, so Initialize can be called again with
    // another factory.
    IBootstrapFactory& factory = *state.factories.emplace_back(std::move(bootstrapFactory));
    state.instance = std::make_unique<Facade>(factory, platformMapping.Profile());
}

IAds& TovaskSDK::Ads()
{
    return Module<IAds>();
}

IAnalytics& TovaskSDK::Analytics()
{
    return Module<IAnalytics>();
}

IAudio& TovaskSDK::Audio()
{
    return Module<IAudio>();
}

IDevice& TovaskSDK::Device()
{
    return Module<IDevice>();
}

IFlags& TovaskSDK::Flags()
{
    return Module<IFlags>();
}

ILanguage& TovaskSDK::Language()
{
    return Module<ILanguage>();
}

IPlatform& TovaskSDK::Platform()
{
    return Module<IPlatform>();
}

IPlayer& TovaskSDK::Player()
{
    return Module<IPlayer>();
}

IPrefs& TovaskSDK::Prefs()
{
    return Module<IPrefs>();
}

IRemote& TovaskSDK::Remote()
{
    return Module<IRemote>();
}

ISocials& TovaskSDK::Socials()
{
    return Module<ISocials>();
}

ITime& TovaskSDK::Time()
{
    return Module<ITime>();
}
