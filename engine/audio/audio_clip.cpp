/*
 * Turns the bytes of a sound file into a clip in two stages. Loading recognises the format and
 * opens a decoder just long enough to learn the length; the full decode waits until the mixer
 * first asks for samples. The encoded bytes stay in the clip for that second stage.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"

#include <SDL_mixer.h>

namespace {

constexpr int CloseStreamAfterUse = 1;

// The stream reads the string's memory in place, so the string must stay put until the stream is
// closed.
SDL_RWops* StreamOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Checked here because SDL_mixer takes anything it does not know for a tracker module.
Mix_MusicType FormatOf(std::string_view bytes)
{
    if (bytes.starts_with("OggS"))
        return MUS_OGG;
    if (bytes.starts_with("RIFF"))
        return MUS_WAV;
    return bytes.starts_with("ID3") || bytes.starts_with('\xFF') ? MUS_MP3 : MUS_NONE;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file)
{
    // A failed read becomes empty bytes, which match no format and so give null.
    return FromMemory(ReadWholeFile(file).value_or(""));
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string encoded)
{
    const Mix_MusicType format = FormatOf(encoded);
    if (format == MUS_NONE || !PerRun<Mixer>().Prepare())
        return nullptr;
    Mix_Music* decoder = Mix_LoadMUSType_RW(StreamOf(encoded), format, CloseStreamAfterUse);
    if (!decoder)
        return nullptr;
    // SDL_mixer reports an unknown length as a negative number, which the check below turns into
    // null.
    const double seconds = Mix_MusicDuration(decoder);
    // Freed before the bytes are moved into the clip, because the decoder still reads from them.
    Mix_FreeMusic(decoder);
    return seconds > 0 ? std::shared_ptr<AudioClip>(new AudioClip(std::move(encoded), seconds)) : nullptr;
}

Mix_Chunk* AudioClip::Samples()
{
    // A failed decode leaves this null, so the next play tries again and warns again.
    if (!samples)
        samples.reset(Mix_LoadWAV_RW(StreamOf(encoded), CloseStreamAfterUse), Mix_FreeChunk);
    if (!samples)
        Log::Warning("A sound could not be decoded: {}", Mix_GetError());
    return samples.get();
}
