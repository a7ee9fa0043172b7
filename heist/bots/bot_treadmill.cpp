/*
 * Lends a treadmill to one bot at a time and works out its level and gain. RefreshLevel turns
 * speed points into a level through GetUnlockSpeedPoints and passes it to SetLevel, which clamps
 * it and updates the visuals. Who occupies the treadmill has no effect on its level.
 */
#include "heist/bots/bot_treadmill.hpp"

#include "engine/core/gizmos.hpp"
#include "heist/bots/bot_brain.hpp"

void BotTreadmill::Setup(Object* anchor, std::vector<TreadmillUpgradeLevel> allLevels, int startLevel,
                         int fallbackSpeedPerTick, float interval)
{
    runAnchor = anchor;
    levels = std::move(allLevels);
    speedPerTick = std::max(0, fallbackSpeedPerTick);
    tickInterval = std::max(0.1f, interval);
    // This comes after the levels are stored, because SetLevel clamps against them.
    SetLevel(startLevel);
}

int BotTreadmill::SpeedPerTick() const
{
    const TreadmillUpgradeLevel* current = GetLevel(level);
    return current ? std::max(0, current->speedPerTick) : speedPerTick;
}

bool BotTreadmill::TryOccupy(BotBrain* bot)
{
    if (!bot || (occupant && occupant != bot))
        return false;
    occupant = bot;
    return true;
}

void BotTreadmill::Release(const BotBrain* bot)
{
    if (occupant == bot)
        occupant = nullptr;
}

const TreadmillUpgradeLevel* BotTreadmill::GetLevel(int index) const
{
    return index >= 0 && index < LevelCount() ? &levels[index] : nullptr;
}

double BotTreadmill::GetUnlockSpeedPoints(int index) const
{
    if (index < 1)
        return 0;
    // The list decides as far as it reaches; past its end the level's own gain does: a gain of 15
    // with a factor of 4 asks for 60 points. An index with neither gets the largest double, which
    // keeps it out of reach.
    if (index < std::ssize(levelUnlockSpeedPoints))
        return std::max(0.0, levelUnlockSpeedPoints[index]);
    if (const TreadmillUpgradeLevel* wanted = GetLevel(index))
        return std::ceil(unlockSpeedPointsFactor * static_cast<float>(std::max(0, wanted->speedPerTick)));
    return std::numeric_limits<double>::max();
}

void BotTreadmill::SetLevel(int value)
{
    // With five levels a value of 7 becomes 4. Without levels there is no upper limit, and the
    // number is kept as given unless negative.
    level = std::max(0, levels.empty() ? value : std::min(value, LevelCount() - 1));
    ApplyLevelVisuals();
}

void BotTreadmill::RefreshLevel(double speedPoints)
{
    if (!autoLevelBySpeedPoints)
        return;
    int earned = 0;
    // The climb stops at the first level that is not earned, even if a later one asks for less:
    // unlocks of 50, 200 and 100 for levels 1 to 3 give level 1 at 120 points.
    while (earned + 1 < LevelCount() && GetUnlockSpeedPoints(earned + 1) <= speedPoints)
        ++earned;
    if (earned > level)
        SetLevel(earned);
}

void BotTreadmill::DrawGizmos()
{
    constexpr Color color{0.45f, 0.9f, 1, 0.9f};
    const Vec3 spot = RunAnchor().Position();
    Gizmos::WireSphere(spot, 0.5f, color);
    Gizmos::Line(spot, spot + RunAnchor().Forward() * 2.0f, color);
}
