/*
 * Loads sound files from the streaming folder and keeps each decoded clip by its relative path.
 * ResolveStreamingAudioClip answers from the map when it can, and otherwise starts LoadAudioClip,
 * which reads the file over several frames. A null entry marks a path as loading; success fills it
 * and failure erases it.
 */
#include "sdk/remote/engine_remote_streaming.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/platform/download.hpp"
#include "sdk/core/enum_names.hpp"
#include "sdk/core/event_dispatcher.hpp"

#include <fmt/core.h>

#include <cctype>

AudioType StreamingExtensions::DetermineAudioType(std::string_view filePath)
{
    // "Music/Theme.OGG" gives ".OGG", then ".ogg" and so OggVorbis. A name without an extension
    // ends as Unknown.
    std::string extension = std::filesystem::path(filePath).extension().string();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    if (extension == ".ogg")
        return AudioType::OggVorbis;
    if (extension == ".wav")
        return AudioType::Wav;
    return extension == ".mp3" ? AudioType::Mpeg : AudioType::Unknown;
}

void EngineRemoteStreaming::ResolveStreamingAudioClip(const std::string& relativePath, OnResolved<Clip> onSuccess,
                                                      OnFailed onError)
{
    const auto [entry, isNew] = audioClipDictionary.try_emplace(relativePath);
    if (isNew) {
        eventDispatcher.StartSequence(LoadAudioClip(relativePath, std::move(onSuccess), std::move(onError)));
    } else if (entry->second) {
        LogMessage(fmt::format("Return existing AudioClip {} from buffer.", relativePath));
        CallIfGiven(onSuccess, entry->second);
    } else {
        LogError(fmt::format("AudioClip {} is in progress of loading.", relativePath));
    }
}

Routine EngineRemoteStreaming::LoadAudioClip(std::string relativePath, OnResolved<Clip> onSuccess, OnFailed onError)
{
    LogMessage(fmt::format("Loading AudioClip {}.", relativePath));
    Download download = Download::FromFile(Assets::ContentFolder() / "streaming" / relativePath);
    do
        co_await NextFrame();
    while (!download.IsDone());

    // The extension only decides whether decoding is tried; the type itself is not passed on.
    const bool isSound = StreamingExtensions::DetermineAudioType(relativePath) != AudioType::Unknown;
    if (const Clip clip = isSound ? AudioClip::FromMemory(download.TakeBody()) : nullptr) {
        LogMessage(fmt::format("AudioClip {} loaded successfully.", relativePath));
        audioClipDictionary[relativePath] = clip;
        CallIfGiven(onSuccess, clip);
        co_return;
    }

    // A file that was read but gave no clip would otherwise be logged as a success, so it is
    // reported as DataProcessingError.
    const bool wasRead = download.Status() == Download::Result::Success;
    LogError(fmt::format("AudioClip {} returned {}.", relativePath,
                         EnumName(wasRead ? Download::Result::DataProcessingError : download.Status())));
    // Must come before the callback, so that a retry from there starts a new load.
    audioClipDictionary.erase(relativePath);
    CallIfGiven(onError);
}
