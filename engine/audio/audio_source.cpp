/*
 * Ties playback to the component's life cycle: enabling claims a mixer channel and disabling gives
 * it back.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/core/per_run.hpp"

void AudioSource::SetMuted(bool value)
{
    muted = value;
    PerRun<Mixer>().Refresh();
}

void AudioSource::OnEnabled()
{
    PerRun<Mixer>().Play(*this);
}

void AudioSource::OnDisabled()
{
    PerRun<Mixer>().Stop(*this);
}
