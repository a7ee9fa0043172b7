#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

/// A sound in Ogg Vorbis, WAV or MP3, told apart by content. Loading checks the format and works without a sound
/// device; the samples are decoded when they are first heard.
class AudioClip {
public:
    /// Null when the file cannot be read or is not a sound.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    /// From the bytes of a file. Null when they are not a sound.
    static std::shared_ptr<AudioClip> FromMemory(std::string encoded);

    double Seconds() const { return seconds; }

private:
    friend class Mixer;

    AudioClip(std::string encoded, double seconds) : encoded(std::move(encoded)), seconds(seconds) {}

    /// Null when the sound is damaged past its header.
    Mix_Chunk* Samples();

    std::string encoded;
    double seconds;
    std::shared_ptr<Mix_Chunk> samples;
};
