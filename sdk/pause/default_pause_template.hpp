#pragma once

#include "engine/core/ref.hpp"
#include "sdk/pause/base_pause_template.hpp"

class EventSystem;

/// Stops game time, sound and the interface's input. Per-frame code and real-time timers run on.
class DefaultPauseTemplate : public BasePauseTemplate {
private:
    void Pause() override;
    void Resume() override;

    /// Each event system there was when the pause began, and whether it was enabled.
    std::vector<std::pair<Ref<EventSystem>, bool>> eventSystemsBuffer;
};
