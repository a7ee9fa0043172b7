#pragma once

#include "tests/support/engine_test.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/inspection.hpp"
#include "tools/driver/moves.hpp"

/// The whole shipped game, freshly installed and past the consent dialog. A test fails if a callback threw.
class JourneyTest : public testing::Test {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override;

    /// Begins anew with whatever `options` says by now; without a save folder that is a new player.
    void Launch();

    LogCapture log;
    DriverOptions options;
    std::optional<GameDriver> game;
};

enum class Controls { Keyboard, Touch };

/// A journey made once by keyboard and once by touch:
///
///     using Heist = JourneyByEitherControls;
///     TEST_P(Heist, StealsAnEgg) { ... }
///     INSTANTIATE_TEST_SUITE_P(, Heist, BothControls(), ControlsName);
class JourneyByEitherControls : public JourneyTest, public testing::WithParamInterface<Controls> {
protected:
    JourneyByEitherControls() { options.touch = GetParam() == Controls::Touch; }
};

inline auto BothControls()
{
    return testing::Values(Controls::Keyboard, Controls::Touch);
}

inline std::string ControlsName(const testing::TestParamInfo<Controls>& info)
{
    return info.param == Controls::Touch ? "Touch" : "Keyboard";
}

struct Display {
    glm::ivec2 size;
    bool touch;
};

/// A journey made on each of three screens: two by keyboard and a wide one by touch.
///
///     using Hud = JourneyOnEachScreen;
///     TEST_P(Hud, FitsTheScreen) { ... }
///     INSTANTIATE_TEST_SUITE_P(, Hud, ThreeScreens(), ScreenName);
class JourneyOnEachScreen : public JourneyTest, public testing::WithParamInterface<Display> {
protected:
    JourneyOnEachScreen()
    {
        options.screenSize = GetParam().size;
        options.touch = GetParam().touch;
    }
};

inline auto ThreeScreens()
{
    return testing::Values(Display{{1280, 720}, false}, Display{{2400, 1080}, true}, Display{{1024, 768}, false});
}

std::string ScreenName(const testing::TestParamInfo<Display>& info);
