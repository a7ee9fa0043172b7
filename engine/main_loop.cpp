#include "engine/main_loop.hpp"

#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/sdl_host.hpp"

#include <cstdlib>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// After a hitch the world moves on by no more than this many seconds.
constexpr double LongestGameStep = 1.0 / 3;
constexpr Duration HiddenFrame{0.1};

void RunFrames(Engine& engine, SdlHost& host)
{
    Window& window = host.TheWindow();
    Clock::time_point previous = Clock::now();
    bool hasShownAFrame = false;
    while (!engine.IsQuitRequested()) {
        const Clock::time_point start = Clock::now();
        engine.Update(Duration(start - previous).count(), LongestGameStep);
        previous = start;

        Duration shortestFrame = HiddenFrame;
        if (host.IsVisible()) {
            engine.Draw();
            window.Present();
            if (!std::exchange(hasShownAFrame, true))
                Log::Info(FirstFrameLine);
            // A little under the display's period: it never holds back a working vsync, and stands in for a missing
            // one.
            shortestFrame = Duration(0.9 / window.RefreshRate());
        }
        std::this_thread::sleep_until(start + shortestFrame);
    }
}

} // namespace

int RunInWindow(const Application& application, const std::string& title, const std::string& preferenceFolderName)
{
    try {
        SdlHost host(title, preferenceFolderName);
        Engine engine(host);
        engine.Start(application);
        RunFrames(engine, host);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{} cannot run: {}", title, error.what());
        return EXIT_FAILURE;
    }
}
