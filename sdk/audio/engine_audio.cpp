/*
 * Keeps the wished volume and pause, and on each change logs it and publishes both, without
 * touching the listener.
 */
#include "sdk/audio/engine_audio.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/number_text.hpp"
#include "sdk/events/event_aggregator.hpp"
#include "sdk/events/master_events.hpp"

#include <fmt/core.h>

// Starts from the listener's present state, so the first event carries a true value for the part
// not yet set.
EngineAudio::EngineAudio(IEventAggregator& bus)
    : SdkModule(bus), volume(AudioListener::Volume()), pause(AudioListener::IsPaused())
{}

void EngineAudio::SetVolume(float value)
{
    volume = value;
    LogMessage(fmt::format("Audio volume set to {}.", NumberText::Local(volume, "R")));
    eventAggregator.Publish(AudioMasterEvent{volume, pause});
}

void EngineAudio::SetPause(bool value)
{
    pause = value;
    LogMessage(fmt::format("Audio pause set to {}.", BoolWord(pause)));
    eventAggregator.Publish(AudioMasterEvent{volume, pause});
}
