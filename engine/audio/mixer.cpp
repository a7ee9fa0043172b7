/*
 * Maps enabled audio sources to SDL_mixer channels. Prepare opens the output, Play fills an idle
 * slot whose index is also the SDL channel number, and Stop empties it. Refresh pushes mute,
 * volume and pause to the occupied slots, and the setters and Play go through it. If no real
 * device opens, the slot list stays empty and Play returns early.
 */
#include "engine/audio/mixer.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

} // namespace

Mixer::~Mixer()
{
    // Closing the device halts playback before the channel list, destroyed after this body, lets
    // go of its clips.
    if (open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Mixer::Prepare()
{
    if (!open && Device::Facts().hasSound) {
        if (Open())
            channels.resize(MIX_CHANNELS);
        else
            Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    }
    if (!open) {
        // The override priority beats a driver chosen through the environment; the hint is reset
        // afterwards so that it affects this one attempt.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Open();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    return open;
}

void Mixer::SetVolume(float value)
{
    volume = Clamp01(value);
    Refresh();
}

void Mixer::SetPaused(bool value)
{
    paused = value;
    Refresh();
}

void Mixer::Play(const AudioSource& source)
{
    const auto idle = std::ranges::find(channels, nullptr, &Channel::source);
    // The idle slot is checked first, so a silent run never decodes samples. With all slots taken
    // the sound is dropped.
    Mix_Chunk* samples = idle != channels.end() && source.clip ? source.clip->Samples() : nullptr;
    if (!samples)
        return;
    *idle = {&source, source.clip};
    // The slot is filled by now, so the channel has its volume before the first sample is heard.
    Refresh();
    const int channel = Mix_PlayChannel(static_cast<int>(idle - channels.begin()), samples, source.loop ? -1 : 0);
    // Starting a channel clears its pause mark, so the pause from Refresh has to be set again.
    if (paused)
        Mix_Pause(channel);
}

void Mixer::Stop(const AudioSource& source)
{
    if (const auto used = std::ranges::find(channels, &source, &Channel::source); used != channels.end()) {
        // Halt first: clearing the slot may release the last hold on samples that the audio thread
        // is reading.
        Mix_HaltChannel(static_cast<int>(used - channels.begin()));
        *used = {};
    }
}

void Mixer::Refresh() const
{
    for (int i = 0; i < std::ssize(channels); ++i) {
        const AudioSource* source = channels[i].source;
        if (!source)
            continue;
        // Source volume is read anew each time. A source at 0.5 under a listener at 0.5 gives 0.25
        // of 128, which is 32.
        Mix_Volume(i, source->IsMuted() ? 0 : RoundToInt(Clamp01(source->volume) * volume * MIX_MAX_VOLUME));
        if (paused)
            Mix_Pause(i);
        else
            Mix_Resume(i);
    }
}

bool Mixer::Open()
{
    // The host handles SIGINT and SIGTERM, and a run without a window leaves them alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    open = Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0;
    if (!open) {
        // Undoes the successful init, so that a later attempt starts evenly and the destructor has
        // nothing to close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The mixer marks a paused channel with the time in milliseconds, and takes a mark of 0 for none, so a pause in
    // the first millisecond of SDL's clock would be lost.
    while (SDL_GetTicks64() == 0)
        SDL_Delay(1);
    return true;
}
