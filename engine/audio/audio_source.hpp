#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

/// Plays its clip from the start whenever it is enabled, equally loud everywhere.
class AudioSource : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    // Read when the source is enabled.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;

    /// A muted source plays on unheard.
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool muted = false;
};
