/*
 * Forwards the listener's settings to the run's mixer, which holds them and applies them to the
 * playing channels. Nothing here opens a sound device.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/core/per_run.hpp"

float AudioListener::Volume()
{
    return PerRun<Mixer>().Volume();
}

void AudioListener::SetVolume(float volume)
{
    PerRun<Mixer>().SetVolume(volume);
}

bool AudioListener::IsPaused()
{
    return PerRun<Mixer>().IsPaused();
}

void AudioListener::SetPaused(bool paused)
{
    PerRun<Mixer>().SetPaused(paused);
}
