#pragma once

#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"

#include <vector>

class PreferenceStorage;

enum class AppNotice { FocusLost, FocusGained, Paused, Resumed, QuitRequested };

/// What happened outside since the last frame.
struct HostEvents {
    std::vector<InputEvent> input;
    std::vector<AppNotice> notices;
};

/// The whole outside world of a run: SDL in the game, a script in tests. The same seed and events give the same run.
class Host {
public:
    virtual ~Host() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual std::uint64_t RandomSeed() = 0;
    virtual PreferenceStorage& Storage() = 0;

    virtual UtcTime UtcNow() const = 0;
    virtual std::chrono::seconds UtcOffset() const = 0;

    /// Appends to `events`.
    virtual void Poll(HostEvents& events) = 0;
    virtual void OpenUrl(std::string_view url) = 0;
};
