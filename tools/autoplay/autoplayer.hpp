#pragma once

#include "tools/autoplay/playthrough.hpp"

/// Plays the whole game sensibly, by keyboard and mouse, and watches no ads. It reads the game's state, but changes it
/// only through the driver's input. It can take up any save, and the game may be restarted between two chores.
class Autoplayer {
public:
    explicit Autoplayer(GameDriver& game, PlayStyle style = {}) : play{game, style} {}

    /// The most pressing one, which takes between a second and two minutes of the game.
    void DoNextChore();
    /// Both finish the chore at hand first. False if the time ran out.
    bool PlayUntil(const std::function<bool()>& condition, double maxSeconds);
    void PlayFor(double seconds);

    std::span<const Milestone> Milestones() const { return play.milestones; }
    bool HasRobbed(PetArea area) const { return play.firstThefts.contains(area); }
    /// By the name of the chore.
    const std::map<std::string_view, double>& SecondsSpent() const { return secondsSpent; }
    /// How often each thing went wrong.
    const std::map<std::string, int>& Setbacks() const { return setbacks; }

private:
    void CloseWindows();
    void StepAside();

    Playthrough play;
    bool isTutorialOver = false;
    int setbacksInARow = 0;
    std::map<std::string_view, double> secondsSpent;
    std::map<std::string, int> setbacks;
};
