#pragma once

#include "player/treadmills/treadmill_upgrade_level.hpp"

class BotBrain;

/// A rival's treadmill, for one bot at a time. Its levels cost nothing: they come with the runner's speed points.
class BotTreadmill : public Component {
public:
    /// Where the bot runs, facing its +Z; this component's object when empty.
    Ref<Object> runAnchor;
    std::vector<TreadmillUpgradeLevel> levels;
    int level = 0;
    bool autoLevelBySpeedPoints = true;
    /// By level; the first is never used.
    std::vector<double> levelUnlockSpeedPoints;
    /// A level beyond that list asks for this many times its own gain.
    float unlockSpeedPointsFactor = 4;
    /// The gain while there are no levels.
    int speedPerTick = 1;
    /// Seconds.
    float tickInterval = 1;

    void Setup(Object* anchor, std::vector<TreadmillUpgradeLevel> allLevels, int startLevel, int fallbackSpeedPerTick,
               float interval);
    void SetUnlockThresholds(std::vector<double> speedPoints) { levelUnlockSpeedPoints = std::move(speedPoints); }

    Object& RunAnchor() const { return runAnchor ? *runAnchor : Owner(); }
    float TickInterval() const { return tickInterval; }
    int SpeedPerTick() const;

    bool IsFree() const { return !occupant; }
    /// Also true for the bot that has it already.
    bool TryOccupy(BotBrain* bot);
    void Release(const BotBrain* bot);

    int Level() const { return level; }
    int LevelCount() const { return static_cast<int>(levels.size()); }
    /// Null when there is no such level.
    const TreadmillUpgradeLevel* GetLevel(int index) const;
    double GetUnlockSpeedPoints(int index) const;
    void SetLevel(int value);
    /// Rises to the level that these points have earned. It never falls.
    void RefreshLevel(double speedPoints);
    void ApplyLevelVisuals() { ShowLevelVisual(levels, level); }

private:
    void Wake() override { ApplyLevelVisuals(); }
    void DrawGizmos() override;

    Ref<BotBrain> occupant;
};
