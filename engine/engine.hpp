#pragma once

#include "engine/platform/host.hpp"

#include <functional>
#include <limits>

/// What the engine runs: start-up hooks in three stages around one scene.
struct Application {
    using Hooks = std::vector<std::function<void()>>;

    std::string identifier;
    /// First of all: content is checked, and nothing has touched the save yet.
    Hooks atRegistration;
    /// Objects made here wake at once; those that should stay make themselves persistent.
    Hooks beforeScene;
    std::function<void()> buildScene;
    /// The scene has woken, and nothing in it has begun.
    Hooks afterScene;
};

/// One run of a game, from launch to quit. Only one exists at a time; another can follow it in the same process.
class Engine {
public:
    explicit Engine(Host& host);
    /// Quits: sends the quit notice, destroys the scene and then the persistent objects, and writes the preferences.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs the hooks and wakes and begins the scene. If it throws, as it does on broken content, this run writes
    /// nothing to the save.
    void Start(const Application& application);

    /// One frame, without drawing. Game time advances by at most `maxGameSeconds`, before the time scale.
    void Update(double realSeconds, double maxGameSeconds = std::numeric_limits<double>::infinity());
    /// Draws the last frame into the current GL context.
    void Draw();

    bool IsQuitRequested() const { return quitRequested; }

private:
    void Deliver(AppNotice notice);

    Host& host;
    HostEvents events;
    bool startFailed = false;
    bool quitRequested = false;
};
