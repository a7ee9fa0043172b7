#pragma once

#include <memory>
#include <vector>

class AudioClip;
class AudioSource;

/// The run's sound output. Without a sound device, or on a host that allows none, it is silent.
class Mixer {
public:
    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Opens the output, if that has not happened yet. SDL_mixer decodes only while it is open, so a silent run
    /// opens it on a device that goes nowhere. False if even that fails.
    bool Prepare();

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsPaused() const { return paused; }
    void SetPaused(bool value);

    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    /// Brings every channel in line with its source's mute and the listener.
    void Refresh() const;

private:
    struct Channel {
        const AudioSource* source = nullptr;
        /// Keeps the samples for as long as the audio thread may read them.
        std::shared_ptr<AudioClip> clip;
    };

    bool Open();

    /// Empty in a silent run.
    std::vector<Channel> channels;
    float volume = 1;
    bool paused = false;
    bool open = false;
};
