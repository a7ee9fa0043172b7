/*
 * Builds the SDK's modules one request at a time, keeps them alive in a list and files those that
 * others need in a private container. A typical method goes through Build, which takes ownership,
 * and Share, which makes the module available; later methods fetch it with Shared or Resolve. The
 * event aggregator must therefore come before whatever calls Bus, the dispatcher before the
 * overlay and the remote modules, and the preferences and platform before the language. The
 * mapping only decides between the engine and decoy versions of the logger and the pause events.
 */
#include "sdk/startup/bootstrap_factory.hpp"

#include "engine/core/object.hpp"
#include "sdk/ads/rewards_template.hpp"
#include "sdk/analytics/analytics_facade.hpp"
#include "sdk/audio/engine_audio.hpp"
#include "sdk/core/event_dispatcher.hpp"
#include "sdk/decoys/decoy_modules.hpp"
#include "sdk/device/device_facade.hpp"
#include "sdk/device/engine_device.hpp"
#include "sdk/language/engine_language.hpp"
#include "sdk/logging/engine_logger.hpp"
#include "sdk/overlay/overlay_minimal.hpp"
#include "sdk/pause/base_pause_template.hpp"
#include "sdk/pause/engine_pause_events.hpp"
#include "sdk/prefs/engine_prefs.hpp"
#include "sdk/remote/engine_remote_bundles.hpp"
#include "sdk/remote/engine_remote_streaming.hpp"
#include "sdk/remote/remote_facade.hpp"
#include "sdk/settings/runtime_assets.hpp"
#include "sdk/time/engine_time.hpp"
#include "sdk/time/time_facade.hpp"
#include "sdk/web/js_callbacks.hpp"

using namespace vandrel::TovaskGames::DecoyModules;

// The list holds shared_ptr<void>, which still destroys the object as the type it was made with.
// The returned reference is good for as long as the factory keeps the list.
template <typename T>
T& BootstrapFactory::Keep(std::shared_ptr<T> module)
{
    modules.push_back(module);
    return *module;
}

template <typename T, typename... Args>
T& BootstrapFactory::Build(Args&&... args)
{
    return Keep(std::make_shared<T>(std::forward<Args>(args)...));
}

// Files a plain pointer under the interface type; ownership stays with the list. Name the
// interface when passing a concrete module: Share<ILogger>(...) is what Shared<ILogger>() looks
// for, whereas a deduced EngineLogger would be filed under its own type.
template <typename Interface>
Interface& BootstrapFactory::Share(Interface& module)
{
    dependencyContainer.Register<Interface>(&module);
    return module;
}

// Dereferences what the container gives, so the interface must have been shared before.
// RuntimeSettings may be registered as null and is therefore fetched with Resolve, as a pointer.
template <typename Interface>
Interface& BootstrapFactory::Shared() const
{
    return *dependencyContainer.Resolve<Interface>();
}

BootstrapFactory::BootstrapFactory(const IPlatformMapping& mapping, const RuntimeAssets& assets,
                                   const RuntimeSettings* settings)
    : loggerProvider(mapping.Profile().LoggerProvider), pauseEventsProvider(mapping.Profile().PauseEventsProvider)
{
    // These copies go into the list first and so are destroyed last, after the modules that were
    // given them.
    Share(Build<RuntimeAssets>(assets));
    dependencyContainer.Register<RuntimeSettings>(settings ? &Build<RuntimeSettings>(*settings) : nullptr);
}

BootstrapFactory::~BootstrapFactory()
{
    // Newest first, so that no module outlives one it refers to.
    while (!modules.empty())
        modules.pop_back();
}

// A custom template wins over the default named in RuntimeAssets. Needs the event aggregator,
// because both outcomes are logged through the bus and the template is initialized with it before
// it is shared.
IPauseTemplate& BootstrapFactory::ResolvePauseTemplate()
{
    std::shared_ptr<BasePauseTemplate> chosen = TemplateAsset::FindCustom<BasePauseTemplate>();
    if (chosen) {
        LogMessage("Custom pause template load success.");
    } else {
        LogWarning("Custom pause template not found.");
        chosen = Shared<RuntimeAssets>().DefaultPauseTemplate.Instantiate<BasePauseTemplate>();
    }
    Keep(chosen).Initialize(Bus());
    return Share<IPauseTemplate>(*chosen);
}

// Chooses in the same way as ResolvePauseTemplate, and also logs how many actions a custom
// template offers.
IRewardsTemplate& BootstrapFactory::ResolveRewardsTemplate()
{
    std::shared_ptr<BaseRewardsTemplate> chosen = TemplateAsset::FindCustom<BaseRewardsTemplate>();
    if (chosen) {
        LogMessage("Custom rewards template load success.");
        LogMessage(fmt::format("Custom rewards template contains {} products.", chosen->Actions().size()));
    } else {
        LogWarning("Custom rewards template not found.");
        chosen = Shared<RuntimeAssets>().DefaultRewardsTemplate.Instantiate<BaseRewardsTemplate>();
    }
    Keep(chosen).Initialize(Bus());
    return Share<IRewardsTemplate>(*chosen);
}

// Hands out a separate container for the caller's own registrations. What Share files goes into
// the dependencyContainer member and does not show up in this one.
IDependencyContainer& BootstrapFactory::CreateDependencyContainer()
{
    return Build<DependencyContainer>();
}

IEventAggregator& BootstrapFactory::CreateEventAggregator()
{
    return Share<IEventAggregator>(Build<EventAggregator>());
}

IEventDispatcher& BootstrapFactory::CreateEventDispatcher()
{
    return Share<IEventDispatcher>(Build<EventDispatcher>());
}

// A provider other than Engine gives the decoy. The engine logger needs the event aggregator to
// exist already and takes the runtime settings as a pointer that may be null.
ILogger& BootstrapFactory::CreateLogger()
{
    if (loggerProvider == LoggerProvider::Engine)
        return Share<ILogger>(Build<EngineLogger>(Bus(), dependencyContainer.Resolve<RuntimeSettings>()));
    return Share<ILogger>(Build<DecoyLogger>());
}

IPauseEvents& BootstrapFactory::CreatePauseEvents()
{
    // Only the engine version looks up the bus and the dispatcher, so only it depends on their
    // having been created.
    if (pauseEventsProvider == PauseEventsProvider::Engine)
        return Build<EnginePauseEvents>(Bus(), Shared<IEventDispatcher>());
    return Build<DecoyPauseEvents>();
}

void BootstrapFactory::CreateOverlay()
{
    Build<OverlayMinimal>(Bus(), Shared<IEventDispatcher>(), Shared<RuntimeAssets>());
}

void BootstrapFactory::CreateJSCallbacks()
{
    // The relay sits on an engine object and not in the module list, so emptying the list does not
    // remove it.
    Object& receiver = Object::Create("JSCallbacks");
    receiver.Add<JSCallbacks>().Initialize(Bus());
    receiver.MakePersistent();
}

IAds& BootstrapFactory::CreateAds()
{
    return Build<DecoyAds>(Bus());
}

// The parts are built before the facade that receives them. Since the list is emptied from its
// newest end, the facade also goes before its parts.
IAnalytics& BootstrapFactory::CreateAnalytics()
{
    auto& gameReady = Build<DecoyGameReady>(Bus());
    auto& eventsReporter = Build<DecoyEventsReporter>(Bus());
    auto& gameplayReporter = Build<DecoyGameplayReporter>(Bus());
    return Build<AnalyticsFacade>(gameReady, eventsReporter, gameplayReporter);
}

IAudio& BootstrapFactory::CreateAudio()
{
    return Build<EngineAudio>(Bus());
}

IDevice& BootstrapFactory::CreateDevice()
{
    auto& info = Build<EngineDeviceInfo>(dependencyContainer.Resolve<RuntimeSettings>());
    auto& cursor = Build<EngineDeviceCursor>(Bus());
    auto& browser = Build<EngineDeviceBrowser>(Bus());
    return Share<IDevice>(Build<DeviceFacade>(info, cursor, browser));
}

IFlags& BootstrapFactory::CreateFlags()
{
    return Build<DecoyFlags>();
}

ILanguage& BootstrapFactory::CreateLanguage()
{
    return Share<ILanguage>(Build<EngineLanguage>(Bus(), Shared<IPrefs>(), Shared<IPlatform>(),
                                                  dependencyContainer.Resolve<RuntimeSettings>()));
}

IPlatform& BootstrapFactory::CreatePlatform()
{
    return Share<IPlatform>(Build<DecoyPlatform>());
}

IPlayer& BootstrapFactory::CreatePlayer()
{
    return Build<DecoyPlayer>(Bus());
}

IPrefs& BootstrapFactory::CreatePrefs()
{
    return Share<IPrefs>(Build<EnginePrefs>());
}

IRemote& BootstrapFactory::CreateRemote()
{
    auto& bundles = Build<EngineRemoteBundles>(Bus(), Shared<IEventDispatcher>());
    auto& streaming = Build<EngineRemoteStreaming>(Bus(), Shared<IEventDispatcher>());
    auto& addressables = Build<DecoyRemoteAddressables>(Bus());
    return Build<RemoteFacade>(bundles, streaming, addressables);
}

// Looks up the preferences, so CreatePrefs must have run.
ISocials& BootstrapFactory::CreateSocials()
{
    return Build<DecoySocials>(Bus(), Shared<IPrefs>());
}

ITime& BootstrapFactory::CreateTime()
{
    // Each part is shared under its own interface as well, so a module built later can ask for the
    // scale or the clock alone.
    auto& timeScale = Share<ITimeScaleState>(Build<EngineTimeScale>(Bus()));
    auto& dateTime = Share<IDateTimeState>(Build<EngineDateTime>());
    return Build<TimeFacade>(timeScale, dateTime);
}

IEventAggregator& BootstrapFactory::Bus() const
{
    return Shared<IEventAggregator>();
}

// A message is an event on the bus, so nothing can be logged here before CreateEventAggregator has
// run.
void BootstrapFactory::LogMessage(std::string message) const
{
    Bus().Publish(LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

void BootstrapFactory::LogWarning(std::string message) const
{
    Bus().Publish(LoggerSharedEvent::CreateWarning(*this, std::move(message)));
}
