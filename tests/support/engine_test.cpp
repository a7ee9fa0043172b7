/*
 * Runs an engine frame by frame on a scripted host and gathers its log. Restart ends one engine
 * and starts another, while the host and the application stay, so a new run sees what was set on
 * them. Waiting, pressing and tapping all go through Step, which moves the host's clock and the
 * engine by the same time.
 */
#include "tests/support/engine_test.hpp"

#include <iostream>

LogCapture::LogCapture()
{
    Log::Redirect([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture()
{
    // The redirected log calls into this object, so it is turned away before the members are gone.
    Log::Redirect({});
    if (!testing::Test::HasFailure())
        return;
    constexpr std::size_t Shown = 12;
    // Starts at 18 for 30 lines and at 0 for 5. Without the min, 5 less 12 would wrap around, as
    // the type is unsigned.
    for (std::size_t i = lines.size() - std::min(lines.size(), Shown); i < lines.size(); ++i)
        std::cerr << "  log: " << lines[i].second << '\n';
}

std::vector<std::string> LogCapture::Lines(Log::Level atLeast) const
{
    const std::scoped_lock lock(mutex);
    std::vector<std::string> texts;
    for (const auto& [level, line] : lines) {
        if (level >= atLeast)
            texts.push_back(line);
    }
    return texts;
}

int LogCapture::Count(std::string_view text) const
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

void LogCapture::Clear()
{
    const std::scoped_lock lock(mutex);
    lines.clear();
}

void EngineTest::Start()
{
    engine.emplace(host);
    engine->Start(application);
}

void EngineTest::Quit()
{
    // After a Quit within the test the engine is empty, and the one at tear-down checks nothing.
    if (engine && !expectsExceptions) {
        EXPECT_EQ(CaughtExceptionCount(), 0) << testing::PrintToString(log.Lines(Log::Level::Error));
    }
    engine.reset();
}

void EngineTest::Restart()
{
    Quit();
    Start();
}

void EngineTest::LoadScene(const std::function<void()>& build)
{
    Scene::Load(build);
    Step(0);
}

void EngineTest::Step(double seconds)
{
    host.AdvanceClock(seconds);
    engine->Update(seconds);
}

void EngineTest::Run(double seconds, double frameSeconds)
{
    // The time is rounded to whole frames: 0.1 s gives 6, and less than half a frame gives none.
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames)
        Step(frameSeconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // The condition is asked before each frame, so one that already holds costs no time. The last
    // call catches one that came true in the final frame.
    for (int frames = RoundToInt(maxSeconds / FrameSeconds); frames > 0 && !condition(); --frames)
        Step();
    return condition();
}

void EngineTest::Press(Key key)
{
    for (const bool down : {true, false}) {
        host.Send(KeyChange{key, down});
        Step();
    }
}

void EngineTest::Tap(Vec2 screenPoint)
{
    for (const bool down : {true, false}) {
        if (host.facts.isMobile) {
            host.Send(TouchChange{0, down ? TouchPhase::Began : TouchPhase::Ended, screenPoint});
        } else {
            host.MoveMouse(screenPoint);
            host.Send(MouseButtonChange{MouseButton::Left, down});
        }
        Step();
    }
}
