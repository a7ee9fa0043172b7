/*
 * Plays the game with random input for a number of game hours and reports what went wrong.
 * PlayAtRandom sets up a driver on a temporary save folder and calls Act until the time is up;
 * each Act picks one kind of input and then lets frames pass through Run. Run checks after every
 * frame that the player is still within the world, and Count gathers the exceptions caught in
 * callbacks before each restart and at the end. Both write to the TrialReport that the caller
 * owns.
 */
#include "engine/core/guard.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/temporary_folder.hpp"
#include "tools/trials/trials.hpp"

#include <fmt/core.h>

#include <random>
#include <set>

namespace {

constexpr double FrameSeconds = 1.0 / 30;
constexpr int MostFaultsOfAKind = 5;
constexpr Key Keys[] = {Key::W,      Key::A,      Key::S,      Key::D,      Key::Up,     Key::Down,
                        Key::Left,   Key::Right,  Key::Space,  Key::E,      Key::F,      Key::I,
                        Key::Tab,    Key::Escape, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                        Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8};

/// The ground that the player can stand on: home, and the two lanes beside each other, with a stride to spare.
bool IsInWorld(Vec3 at)
{
    constexpr float Spare = 1.5f;
    // The two areas overlap in a strip around z = 0, so the way between them counts as inside.
    // With the spare added, x = 40 is inside at z = 1, by the home area, but outside at z = 10,
    // where the lanes end at x = 36.5. A NaN coordinate fails the comparisons and counts as
    // outside.
    const bool atHome = at.x >= -32 - Spare && at.x <= 46 + Spare && at.z >= -49 - Spare && at.z <= Spare;
    const bool onLanes = at.x >= -13 - Spare && at.x <= 35 + Spare && at.z >= -Spare && at.z <= 540 + Spare;
    return (atHome || onLanes) && at.y > -2 && at.y < 60;
}

class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint64_t seed, bool draws, TrialReport& report)
        : game(game), random(seed), report(report), draws(draws)
    {
        AnswerConsent();
    }

    void Act()
    {
        // One roll is tested against rising limits, so an action's share is the gap to the limit
        // before it: 45% keys, 15% presses, 10% steering and so on down to 1.2% restarts. Above
        // 0.892 nothing is done but to let time pass.
        const double roll = Uniform(0, 1);
        try {
            if (roll < 0.45)
                ToggleKey(Keys[Pick(std::size(Keys))]);
            else if (roll < 0.6)
                PressScreen();
            else if (roll < 0.7)
                Steer();
            else if (roll < 0.78)
                game.Drag({static_cast<float>(Uniform(-300, 300)), static_cast<float>(Uniform(-150, 150))});
            else if (roll < 0.84)
                Notice();
            else if (roll < 0.88)
                JumpClock();
            else if (roll < 0.892)
                Restart();
            Run(Uniform(0, 2.5));
        } catch (const PlayError& error) {
            // An action the driver could not carry out is tallied, not reported as a fault. The
            // message is cut to 40 characters, so that long ones differing only at the end share a
            // row. Other exceptions pass through and end the trial.
            ++report.tally[fmt::format("could not: {}", std::string(error.what()).substr(0, 40))];
            Run(0.1);
        }
    }

    // Call once, after the last Act: exceptions since the last restart are counted only here.
    void Finish()
    {
        Count();
        report.tally["farthest metres up the lanes"] = static_cast<int>(farthest);
    }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
    // The count must be at least 1, since 0 - 1 would wrap to the largest size.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    void ToggleKey(Key key)
    {
        // The set mirrors what has been sent to the host. A key stays down, over other actions
        // too, until it is picked again or the game restarts, so several are often held together.
        const bool down = !held.contains(key);
        if (down)
            held.insert(key);
        else
            held.erase(key);
        game.TheHost().Send(KeyChange{key, down});
        ++report.tally["keys"];
    }

    void PressScreen()
    {
        const Vec2 size = game.TheHost().screenSize;
        game.TapScreen({static_cast<float>(Uniform(0, size.x)), static_cast<float>(Uniform(0, size.y))},
                       Uniform(0, 1) < 0.7 ? 0 : Uniform(0, 2));
        ++report.tally["presses"];
    }

    /// By the keys or the joystick, as the device has it, for a while.
    void Steer()
    {
        // Up the lanes more often than not, into the camps and the waves.
        const double angle = Uniform(0, 1) < 0.5 ? Uniform(0.3, Pi - 0.3) : Uniform(0, 2 * Pi);
        game.Steer({static_cast<float>(std::cos(angle)), 0, static_cast<float>(std::sin(angle))});
        Run(Uniform(0.5, 10));
        game.Steer({});
        ++report.tally["runs"];
    }

    /// Away for a while and back, as a player goes; now and then a notice that comes alone.
    void Notice()
    {
        using enum AppNotice;
        constexpr std::pair<AppNotice, AppNotice> Absences[] = {{FocusLost, FocusGained}, {Paused, Resumed}};
        const auto [away, back] = Absences[Pick(std::size(Absences))];
        if (Uniform(0, 1) < 0.2) {
            game.Notify(Uniform(0, 1) < 0.5 ? away : back);
        } else {
            game.Notify(away);
            Run(Uniform(0, 20));
            game.Notify(back);
        }
        ++report.tally["focus and pause notices"];
    }

    void JumpClock()
    {
        constexpr double Day = 86400;
        // Half the jumps reach up to three days either way, the other half at most ten minutes.
        const double seconds = Uniform(0, 1) < 0.5 ? Uniform(-3 * Day, 3 * Day) : Uniform(-600, 600);
        game.TheHost().AdvanceClock(seconds);
        ++report.tally[seconds < 0 ? "clock jumps back" : "clock jumps on"];
    }

    void Restart()
    {
        // Must come before the restart, which begins the count of exceptions anew and would lose
        // those of the run now ending.
        Count();
        held.clear();
        game.Steer({});
        game.Restart();
        ++report.tally["restarts"];
        AnswerConsent();
    }

    /// As a player would, until it has been answered: the dialog covers the joystick.
    void AnswerConsent()
    {
        // Gives the dialog time to appear. If the button chosen is not found, nothing is clicked
        // and play goes on.
        game.Wait(0.5);
        if (const Object* answer = Scene::FindByName(Uniform(0, 1) < 0.5 ? "ConsentAccept" : "ConsentDecline"))
            game.Click(*answer);
    }

    void Run(double seconds)
    {
        // Part frames are dropped, but at least one is stepped: 0.05 s is 1.5 frames and steps
        // one, and 0.01 s steps one as well. So even the shortest wait moves the game on.
        for (int frames = std::max(1, static_cast<int>(seconds / FrameSeconds)); frames > 0; --frames) {
            game.Step();
            if (draws && ++framesSinceDrawing * FrameSeconds >= 1) {
                framesSinceDrawing = 0;
                game.Screenshot();
                ++report.tally["frames drawn"];
            }
            const Vec3 at = GameDriver::Player().Position();
            farthest = std::max(farthest, at.z);
            // The counter rises only on frames spent outside, and is not reset by a restart, so
            // one trial reports at most five such faults however long the player stays out.
            if (!IsInWorld(at) && outside++ < MostFaultsOfAKind) {
                report.faults.push_back(
                    fmt::format("at {:.0f} s the player is outside the world at {:.1f} {:.1f} {:.1f}",
                                game.SecondsPlayed(), at.x, at.y, at.z));
            }
        }
    }

    /// Exceptions are counted afresh by each run of the game.
    void Count()
    {
        if (const int caught = CaughtExceptionCount(); caught > 0)
            report.faults.push_back(
                fmt::format("{} exceptions came out of callbacks before {:.0f} s", caught, game.SecondsPlayed()));
    }

    GameDriver& game;
    std::mt19937_64 random;
    TrialReport& report;
    std::set<Key> held;
    bool draws;
    int framesSinceDrawing = 0;
    int outside = 0;
    float farthest = 0;
};

} // namespace

TrialReport PlayAtRandom(std::uint64_t seed, double hours, bool touch, bool draws)
{
    // Declared before the game, so that the folder is removed only after the driver has been
    // destroyed.
    const TemporaryFolder folder;
    GameDriver game({.saveFolder = folder.Path(), .seed = seed, .touch = touch, .frameSeconds = FrameSeconds});
    TrialReport report;
    RandomPlayer player(game, seed, draws, report);
    while (game.SecondsPlayed() < hours * 3600) {
        player.Act();
        ++report.cases;
    }
    player.Finish();
    report.tally["minutes played"] = static_cast<int>(game.SecondsPlayed() / 60);
    return report;
}
