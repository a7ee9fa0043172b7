#pragma once

#include "sdk/core/dependency_container.hpp"
#include "sdk/settings/providers.hpp"

#include <memory>
#include <string>
#include <vector>

class IAds;
class IAnalytics;
class IAudio;
class IDependencyContainer;
class IDevice;
class IEventAggregator;
class IEventDispatcher;
class IFlags;
class ILanguage;
class ILogger;
class IPauseEvents;
class IPauseTemplate;
class IPlatform;
class IPlatformMapping;
class IPlayer;
class IPrefs;
class IRemote;
class IRewardsTemplate;
class ISocials;
class ITime;
struct RuntimeAssets;
struct RuntimeSettings;

/// Decides which module stands behind each interface, builds it on request and owns it from then on. A module may use
/// those built before it, so the order of the requests matters.
class IBootstrapFactory {
public:
    virtual ~IBootstrapFactory() = default;

    virtual IPauseTemplate& ResolvePauseTemplate() = 0;
    virtual IRewardsTemplate& ResolveRewardsTemplate() = 0;
    virtual IDependencyContainer& CreateDependencyContainer() = 0;
    virtual IEventAggregator& CreateEventAggregator() = 0;
    virtual IEventDispatcher& CreateEventDispatcher() = 0;
    virtual ILogger& CreateLogger() = 0;
    virtual IPauseEvents& CreatePauseEvents() = 0;
    virtual void CreateOverlay() = 0;
    virtual void CreateJSCallbacks() = 0;
    virtual IAds& CreateAds() = 0;
    virtual IAnalytics& CreateAnalytics() = 0;
    virtual IAudio& CreateAudio() = 0;
    virtual IDevice& CreateDevice() = 0;
    virtual IFlags& CreateFlags() = 0;
    virtual ILanguage& CreateLanguage() = 0;
    virtual IPlatform& CreatePlatform() = 0;
    virtual IPlayer& CreatePlayer() = 0;
    virtual IPrefs& CreatePrefs() = 0;
    virtual IRemote& CreateRemote() = 0;
    virtual ISocials& CreateSocials() = 0;
    virtual ITime& CreateTime() = 0;
};

/// The modules of a phone: built on the engine where it has the means, and decoys elsewhere.
class BootstrapFactory final : public IBootstrapFactory {
public:
    /// Copies what it needs of its arguments. The runtime settings may be absent.
    BootstrapFactory(const IPlatformMapping& mapping, const RuntimeAssets& assets, const RuntimeSettings* settings);
    ~BootstrapFactory() override;

    IPauseTemplate& ResolvePauseTemplate() override;
    IRewardsTemplate& ResolveRewardsTemplate() override;
    IDependencyContainer& CreateDependencyContainer() override;
    IEventAggregator& CreateEventAggregator() override;
    IEventDispatcher& CreateEventDispatcher() override;
    ILogger& CreateLogger() override;
    IPauseEvents& CreatePauseEvents() override;
    void CreateOverlay() override;
    void CreateJSCallbacks() override;
    IAds& CreateAds() override;
    IAnalytics& CreateAnalytics() override;
    IAudio& CreateAudio() override;
    IDevice& CreateDevice() override;
    IFlags& CreateFlags() override;
    ILanguage& CreateLanguage() override;
    IPlatform& CreatePlatform() override;
    IPlayer& CreatePlayer() override;
    IPrefs& CreatePrefs() override;
    IRemote& CreateRemote() override;
    ISocials& CreateSocials() override;
    ITime& CreateTime() override;

private:
    template <typename T>
    T& Keep(std::shared_ptr<T> module);
    template <typename T, typename... Args>
    T& Build(Args&&... args);
    /// Makes the module available to those built later.
    template <typename Interface>
    Interface& Share(Interface& module);
    template <typename Interface>
    Interface& Shared() const;
    IEventAggregator& Bus() const;
    void LogMessage(std::string message) const;
    void LogWarning(std::string message) const;

    DependencyContainer dependencyContainer;
    LoggerProvider loggerProvider;
    PauseEventsProvider pauseEventsProvider;
    /// Oldest first.
    std::vector<std::shared_ptr<void>> modules;
};
