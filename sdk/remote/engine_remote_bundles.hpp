/*
 * Declares the loader that keeps bundles by tag and shares their ownership with the callers it
 * answers.
 */
#pragma once

#include "engine/core/routine.hpp"
#include "sdk/core/sdk_module.hpp"
#include "sdk/remote/remote.hpp"

#include <map>

class IEventDispatcher;

class EngineRemoteBundles final : public IRemoteBundles, SdkModule {
public:
    using Bundle = std::shared_ptr<AssetBundle>;

    EngineRemoteBundles(IEventAggregator& bus, IEventDispatcher& relay) : SdkModule(bus), eventDispatcher(relay) {}

    void ResolveBundle(const std::string& bundleTag, const std::string& bundleURL, OnResolved<Bundle> onSuccess,
                       OnFailed onError) override;
    void ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects) override;

private:
    // Strings and callbacks are taken by value because the routine goes on after the call that
    // started it has returned.
    Routine Load(std::string bundleTag, std::string bundleURL, OnResolved<Bundle> onSuccess, OnFailed onError);

    // Not owned; it must outlive this object.
    IEventDispatcher& eventDispatcher;
    /// By tag; null while loading.
    std::map<std::string, Bundle> bundles;
};
