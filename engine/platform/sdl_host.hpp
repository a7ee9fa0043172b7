#pragma once

#include "engine/platform/file_preference_storage.hpp"
#include "engine/platform/host.hpp"
#include "engine/platform/window.hpp"

union SDL_Event;

/// The real outside: a window, its input, the system's clock and the user's preference folder.
class SdlHost final : public Host {
public:
    /// `folderName` names the application's preference folder. Throws when no window can be opened.
    SdlHost(const std::string& title, const std::string& folderName);

    Window& TheWindow() { return window; }
    /// False while minimised or in the background, when drawing is wasted or forbidden.
    bool IsVisible() const { return !inBackground && !window.IsMinimized(); }

    const DeviceFacts& Facts() const override { return facts; }
    glm::ivec2 ScreenSize() const override { return screenSize; }
    std::uint64_t RandomSeed() override;
    PreferenceStorage& Storage() override { return storage; }
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
    void Poll(HostEvents& events) override;
    void OpenUrl(std::string_view url) override;

private:
    std::optional<InputEvent> InputOf(const SDL_Event& event);
    TouchChange TouchOf(const SDL_Event& event, TouchPhase phase);

    Window window;
    DeviceFacts facts;
    FilePreferenceStorage storage;
    glm::ivec2 screenSize;
    /// SDL's id of each finger that is down; the position here is the finger's id in the engine.
    std::vector<std::optional<std::int64_t>> fingers;
    bool inBackground = false;
};
