#pragma once

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/engine.hpp"
#include "engine/platform/scripted_host.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

/// Collects the log for as long as it lives, and prints its end if the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines(Log::Level atLeast = Log::Level::Info) const;
    /// How many lines contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> lines;
};

/// A running engine on the scripted host, with an empty live scene. Fixtures of higher layers add their start-up
/// hooks to `application` in their constructors. A test fails if a callback threw, unless it says so beforehand.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    void SetUp() override { Start(); }
    void TearDown() override { Quit(); }

    void Start();
    void Quit();
    /// A new run on the same save, with whatever `host` and `application` say by now.
    void Restart();
    /// Builds a scene asleep, wakes it and runs a frame of no length, so that everything has begun.
    void LoadScene(const std::function<void()>& build);

    /// One frame; the wall clock follows.
    void Step(double seconds = FrameSeconds);
    void Run(double seconds, double frameSeconds = FrameSeconds);
    /// False if the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 60);

    // Each of these takes two frames: one down, one up.
    void Press(Key key);
    /// With a finger on a mobile host, else with the mouse.
    void Tap(Vec2 screenPoint);

    LogCapture log;
    ScriptedHost host;
    Application application;
    std::optional<Engine> engine;
    bool expectsExceptions = false;
};
