#pragma once

#include "engine/engine.hpp"
#include "engine/platform/preference_storage.hpp"
#include "engine/platform/scripted_host.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/bitmap.hpp"
#include "tools/driver/frame_meter.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

class Object;

/// Something that a player could not have done.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Where prefs.json is; when empty the save stays in memory.
    std::filesystem::path saveFolder;
    std::uint64_t seed = 1;
    bool touch = false;
    glm::ivec2 screenSize{1280, 720};
    std::string language = "en";
    bool drawEveryFrame = false;
    bool editor = false;
    /// Longer frames get through a long game sooner.
    double frameSeconds = 1.0 / 60;
    /// The wall clock at launch; the scripted host's fixed date when empty.
    std::optional<UtcTime> clock;
    /// Sees each whole set of values that the game hands its storage to keep, before the storage has it.
    std::function<void(const PreferenceValues&)> onStore;
};

/// Plays the shipped game on the scripted host, in frames of one length and as fast as the machine goes, through
/// the input a player has: keys and mouse, or fingers. What cannot be done throws a PlayError.
///
/// A `name` is an object's name or the tail of its path; the first active match is taken.
class GameDriver {
public:
    /// Launches the game.
    explicit GameDriver(const DriverOptions& options);

    ScriptedHost& TheHost() { return host; }
    bool IsTouch() const { return host.facts.isMobile; }

    double FrameSeconds() const { return frameSeconds; }
    /// The length of all frames so far, across restarts.
    double SecondsPlayed() const { return secondsPlayed; }

    void Step() { Step(frameSeconds); }
    void Step(double seconds);
    void Wait(double seconds);
    /// False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double maxSeconds);

    /// Quits cleanly, runs `whileClosed` if given, and launches again on the same save.
    void Restart(const std::function<void()>& whileClosed = {});
    void Notify(AppNotice notice);
    /// Lets the dialog of a first launch come up, and agrees to it.
    void AcceptConsent();

    void SetKey(Key key, bool down);
    void Press(Key key);

    /// Presses the middle of an element, which must be on screen and not covered, for this long.
    void Click(const Object& element, double holdSeconds = 0);
    void Click(std::string_view name, double holdSeconds = 0) { Click(Named(name), holdSeconds); }
    /// Whether Click would be able to.
    static bool CanClick(const Object& element);
    void TapScreen(Vec2 pixel, double holdSeconds = 0);
    void TapWorld(Vec3 point);
    /// The camera drag; positive is right and up.
    void Drag(Vec2 pixels);
    /// Scrolls what is under the middle of an element, by the mouse wheel or by a swipe of the finger. Positive notches
    /// go back toward the top, as the wheel does when it is turned away.
    void Scroll(const Object& element, float notches);

    /// Holds the keys or the joystick so as to run this way in the world, until told otherwise. Zero lets go. It takes
    /// no frame, and should be repeated when the camera has turned.
    void Steer(Vec3 direction);
    /// Runs in a straight line until within `reach` metres of the point, or until `stop` holds. Heights are ignored.
    void Walk(Vec3 target, float reach = 0.25f, const std::function<bool()>& stop = {});
    void Teleport(Vec3 position);

    static Object& Named(std::string_view name);
    static Object& Player();

    void SetDrawEveryFrame(bool value) { drawEveryFrame = value; }
    Bitmap Screenshot();
    /// On the frames since the last call.
    FrameReport TakeReport() { return meter.TakeReport(); }

private:
    void Launch();
    void Draw();
    void Point(TouchPhase phase, Vec2 pixel, MouseButton button = MouseButton::Left);
    void SteerByKeys(Vec2 stick);
    void SteerByJoystick(Vec2 stick);

    ScriptedHost host;
    double frameSeconds;
    double secondsPlayed = 0;
    bool drawEveryFrame = false;
    FrameMeter meter;
    /// Opened by the first drawing.
    std::optional<Window> window;
    std::optional<Engine> engine;

    /// Where the steering finger came down, while it is down.
    std::optional<Vec2> stickOrigin;
    glm::ivec2 heldKeys{0};
};
