#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssetBundle;
class AudioClip;
class Data;
class Sprite;
struct Bitmap;

// Answers come on the main thread, and either callback may be empty. A second request for something that is still
// loading logs an error and is never answered. After a failure the same thing can be asked for again.
template <typename T>
using OnResolved = std::function<void(const T&)>;
using OnFailed = std::function<void()>;

class IRemoteBundles {
public:
    virtual ~IRemoteBundles() = default;

    /// Downloads the bundle, unless one is kept under the tag already.
    virtual void ResolveBundle(const std::string& bundleTag, const std::string& bundleURL,
                               OnResolved<std::shared_ptr<AssetBundle>> onSuccess, OnFailed onError) = 0;
    virtual void ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects) = 0;
};

class IRemoteAddressables {
public:
    virtual ~IRemoteAddressables() = default;

    virtual void ResolveAddressable(const std::string& path, OnResolved<std::any> onSuccess, OnFailed onError) = 0;
    virtual void ReleaseAddressable(const std::string& path) = 0;
};

/// Files of content/streaming, which are read only when asked for.
class IRemoteStreaming {
public:
    virtual ~IRemoteStreaming() = default;

    /// An .ogg, .wav or .mp3 file. The clip is kept for the rest of the run.
    virtual void ResolveStreamingAudioClip(const std::string& relativePath,
                                           OnResolved<std::shared_ptr<AudioClip>> onSuccess, OnFailed onError) = 0;
    virtual void ResolveStreamingText(const std::string& relativePath, OnResolved<std::vector<std::string>> onSuccess,
                                      OnFailed onError) = 0;
    virtual void ResolveStreamingTexture2D(const std::string& relativePath, OnResolved<Bitmap> onSuccess,
                                           OnFailed onError) = 0;
    virtual void ResolveStreamingSprite(const std::string& relativePath, OnResolved<Sprite> onSuccess,
                                        OnFailed onError) = 0;
    virtual void ResolveStreamingJSON(const std::string& relativePath, OnResolved<Data> onSuccess,
                                      OnFailed onError) = 0;
};

class IRemote : public IRemoteBundles, public IRemoteAddressables, public IRemoteStreaming {};
