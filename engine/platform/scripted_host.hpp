#pragma once

#include "engine/platform/host.hpp"
#include "engine/platform/preference_storage.hpp"

#include <memory>
#include <utility>

/// A host whose clocks and input do only what they are told. It outlives runs, and with it the save.
class ScriptedHost final : public Host {
public:
    DeviceFacts facts;
    glm::ivec2 screenSize{1280, 720};
    std::uint64_t seed = 1;
    UtcTime now = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
    std::chrono::seconds utcOffset{0};
    std::unique_ptr<PreferenceStorage> storage = std::make_unique<MemoryPreferenceStorage>();
    std::vector<std::string> openedUrls;

    // What is sent arrives with the next frame.
    void Send(InputEvent event) { queued.input.push_back(std::move(event)); }
    void Send(AppNotice notice) { queued.notices.push_back(notice); }
    void MoveMouse(Vec2 position);
    /// Negative seconds set the wall clock back.
    void AdvanceClock(double seconds);

    const DeviceFacts& Facts() const override { return facts; }
    glm::ivec2 ScreenSize() const override { return screenSize; }
    std::uint64_t RandomSeed() override { return seed; }
    PreferenceStorage& Storage() override { return *storage; }
    UtcTime UtcNow() const override { return now; }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }
    void Poll(HostEvents& events) override;
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }

private:
    HostEvents queued;
    Vec2 mousePosition;
};
