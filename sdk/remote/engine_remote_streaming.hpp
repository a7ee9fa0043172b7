#pragma once

#include "engine/core/routine.hpp"
#include "sdk/core/sdk_module.hpp"
#include "sdk/remote/remote.hpp"

#include <map>

class IEventDispatcher;

enum class AudioType { Unknown, OggVorbis, Wav, Mpeg };

namespace StreamingExtensions {

/// By the extension, in either case.
AudioType DetermineAudioType(std::string_view filePath);

} // namespace StreamingExtensions

class EngineRemoteStreaming final : public IRemoteStreaming, SdkModule {
public:
    using Clip = std::shared_ptr<AudioClip>;

    EngineRemoteStreaming(IEventAggregator& bus, IEventDispatcher& relay) : SdkModule(bus), eventDispatcher(relay) {}

    void ResolveStreamingAudioClip(const std::string& relativePath, OnResolved<Clip> onSuccess,
                                   OnFailed onError) override;

    // Only sounds stream on this platform. Requests for anything else are never answered.
    void ResolveStreamingText(const std::string&, OnResolved<std::vector<std::string>>, OnFailed) override {}
    void ResolveStreamingTexture2D(const std::string&, OnResolved<Bitmap>, OnFailed) override {}
    void ResolveStreamingSprite(const std::string&, OnResolved<Sprite>, OnFailed) override {}
    void ResolveStreamingJSON(const std::string&, OnResolved<Data>, OnFailed) override {}

private:
    Routine LoadAudioClip(std::string relativePath, OnResolved<Clip> onSuccess, OnFailed onError);

    IEventDispatcher& eventDispatcher;
    /// By relative path; null while loading.
    std::map<std::string, Clip> audioClipDictionary;
};
