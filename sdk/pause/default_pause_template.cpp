/*
 * Pause zeroes the time scale and volume and disables the event systems, and Resume brings the
 * buffered state back and empties the list for the next pause.
 */
#include "sdk/pause/default_pause_template.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/event_system.hpp"

void DefaultPauseTemplate::Pause()
{
    Time::SetScale(0);
    AudioListener::SetVolume(0);
    AudioListener::SetPaused(true);
    for (EventSystem* eventSystem : Scene::FindAll<EventSystem>(Inactive::Include)) {
        // The state is read before the disabling, so an event system that was already off stays
        // off after Resume.
        eventSystemsBuffer.emplace_back(eventSystem, eventSystem->IsEnabled());
        eventSystem->SetEnabled(false);
    }
}

void DefaultPauseTemplate::Resume()
{
    Time::SetScale(TimeScaleBuffer);
    ApplyAudioBuffers();
    for (const auto& [eventSystem, wasEnabled] : eventSystemsBuffer) {
        if (eventSystem)
            eventSystem->SetEnabled(wasEnabled);
    }
    eventSystemsBuffer.clear();
}
