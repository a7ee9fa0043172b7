/*
 * Merges the pause reasons of several sources into one pause. Events lead to Register, which calls
 * the subclass's Pause for the first reason taken and Resume for the last one released. Time and
 * audio events always update the buffers, but reach the engine only while no reason is held.
 * Initialize must come before Register, which publishes through the stored bus.
 */
#include "sdk/pause/base_pause_template.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/time.hpp"
#include "sdk/core/enum_names.hpp"
#include "sdk/core/sdk_module.hpp"

#include <fmt/core.h>

void BasePauseTemplate::Initialize(IEventAggregator& bus)
{
    eventAggregator = &bus;
    // Until an AudioMasterEvent arrives, the buffers hold the engine's state found here.
    AudioPauseBuffer = AudioListener::IsPaused();
    AudioVolumeBuffer = AudioListener::Volume();
    bus.Subscribe<PauseSharedEvent>(*this);
    bus.Subscribe<AdsMasterEvent>(*this);
    bus.Subscribe<TimeMasterEvent>(*this);
    bus.Subscribe<AudioMasterEvent>(*this);
}

void BasePauseTemplate::Register(EventSource eventSource, bool pauseValue)
{
    // Read before the set changes: going from one source to two calls neither Pause nor Resume.
    const bool wasActive = IsPauseActive();
    if (pauseValue)
        pauseSources.insert(eventSource);
    else
        pauseSources.erase(eventSource);

    if (IsPauseActive() && !wasActive)
        Pause();
    else if (!IsPauseActive() && wasActive)
        Resume();

    // Published even without a transition, since the set of sources may have changed.
    eventAggregator->Publish(PauseMasterEvent{IsPauseActive(), pauseSources});
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(
        *this, fmt::format("Pause {} by {}, there are {} sources.", BoolWord(pauseValue), EnumName(eventSource),
                           pauseSources.size())));
}

void BasePauseTemplate::ApplyAudioBuffers() const
{
    AudioListener::SetPaused(AudioPauseBuffer);
    AudioListener::SetVolume(AudioVolumeBuffer);
}

void BasePauseTemplate::OnEvent(const PauseSharedEvent& event)
{
    Register(event.eventSource, event.pauseValue);
}

void BasePauseTemplate::OnEvent(const AdsMasterEvent& event)
{
    if (event.eventSource != EventSource::Rewarded)
        return;
    // An error releases the reason too, or a failed ad would leave the game paused.
    if (event.eventType == EventType::Begin)
        Register(event.eventSource, true);
    else if (event.eventType == EventType::Close || event.eventType == EventType::Error)
        Register(event.eventSource, false);
}

void BasePauseTemplate::OnEvent(const TimeMasterEvent& event)
{
    TimeScaleBuffer = event.scale;
    if (!IsPauseActive())
        Time::SetScale(TimeScaleBuffer);
}

void BasePauseTemplate::OnEvent(const AudioMasterEvent& event)
{
    AudioPauseBuffer = event.pause;
    AudioVolumeBuffer = event.volume;
    if (!IsPauseActive())
        ApplyAudioBuffers();
}
