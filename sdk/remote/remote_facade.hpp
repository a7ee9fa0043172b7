/*
 * Puts the bundle, streaming and addressable services behind the one IRemote interface. Each call
 * goes straight to the matching service with its arguments unchanged, and the callbacks are handed
 * on with it. Nothing is kept or checked here, so caching, logging and the answers are up to the
 * service behind.
 */
#pragma once

#include "sdk/remote/remote.hpp"

class RemoteFacade final : public IRemote {
public:
    // Stores references only, so the three services must outlive the facade.
    RemoteFacade(IRemoteBundles& bundles, IRemoteStreaming& streaming, IRemoteAddressables& addressables)
        : remoteBundles(bundles), remoteStreaming(streaming), remoteAddressables(addressables)
    {}

    void ResolveBundle(const std::string& tag, const std::string& url,
                       OnResolved<std::shared_ptr<AssetBundle>> onSuccess, OnFailed onError) override
    {
        // The callbacks arrived by value, so moving them on spares a second copy of whatever they
        // captured.
        remoteBundles.ResolveBundle(tag, url, std::move(onSuccess), std::move(onError));
    }
    void ReleaseBundle(const std::string& tag, bool unloadAllObjects) override
    {
        remoteBundles.ReleaseBundle(tag, unloadAllObjects);
    }
    void ResolveAddressable(const std::string& path, OnResolved<std::any> onSuccess, OnFailed onError) override
    {
        remoteAddressables.ResolveAddressable(path, std::move(onSuccess), std::move(onError));
    }
    // Takes the same path that was given to ResolveAddressable, not a tag as bundles do.
    void ReleaseAddressable(const std::string& path) override { remoteAddressables.ReleaseAddressable(path); }
    void ResolveStreamingAudioClip(const std::string& path, OnResolved<std::shared_ptr<AudioClip>> onSuccess,
                                   OnFailed onError) override
    {
        remoteStreaming.ResolveStreamingAudioClip(path, std::move(onSuccess), std::move(onError));
    }
    void ResolveStreamingText(const std::string& path, OnResolved<std::vector<std::string>> onSuccess,
                              OnFailed onError) override
    {
        // Whether an answer comes depends on the service: with EngineRemoteStreaming the text,
        // texture, sprite and JSON requests end in empty methods, and neither callback runs.
        remoteStreaming.ResolveStreamingText(path, std::move(onSuccess), std::move(onError));
    }
    void ResolveStreamingTexture2D(const std::string& path, OnResolved<Bitmap> onSuccess, OnFailed onError) override
    {
        remoteStreaming.ResolveStreamingTexture2D(path, std::move(onSuccess), std::move(onError));
    }
    void ResolveStreamingSprite(const std::string& path, OnResolved<Sprite> onSuccess, OnFailed onError) override
    {
        remoteStreaming.ResolveStreamingSprite(path, std::move(onSuccess), std::move(onError));
    }
    void ResolveStreamingJSON(const std::string& path, OnResolved<Data> onSuccess, OnFailed onError) override
    {
        remoteStreaming.ResolveStreamingJSON(path, std::move(onSuccess), std::move(onError));
    }

private:
    // Being references, these are fixed at construction; changing a service means building a new
    // facade.
    IRemoteBundles& remoteBundles;
    IRemoteStreaming& remoteStreaming;
    IRemoteAddressables& remoteAddressables;
};
