#pragma once

#include "services/shared/pet_area.hpp"
#include "tools/autoplay/holdings.hpp"
#include "tools/driver/moves.hpp"

#include <map>

/// How the scripted player goes about it. Leaving a loop out shows what that loop is worth.
struct PlayStyle {
    /// Otherwise it keeps only the first pet.
    bool keepsPets = true;
    bool keepsMubbles = true;
    bool isReborn = true;
    /// It goes no further for a Mubble than it runs in this many seconds.
    float mubbleRange = 22;
};

struct Milestone {
    double seconds = 0;
    std::string what;
    Holdings holdings;
};

/// What the chores of one scripted player share: the game, the style, and the record so far.
struct Playthrough {
    GameDriver& game;
    PlayStyle style;
    std::vector<Milestone> milestones{};
    /// Seconds played when each zone was first robbed.
    std::map<PetArea, double> firstThefts{};

    void Note(std::string what) { milestones.push_back({game.SecondsPlayed(), std::move(what), Holdings::Now()}); }
};
