#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Long runs that try to break the game and its save. Each has a short seeded form among the whole-game tests.

struct TrialReport {
    int cases = 0;
    /// What went wrong, one line each; a sound game has none.
    std::vector<std::string> faults;
    /// Counts of what was tried or seen, by name.
    std::map<std::string, int> tally;
};

/// Plays busily on a save folder in a child process, kills it with SIGKILL after a random number of saves, and starts
/// again on the same folder, `kills` times. After each kill the file must hold exactly what the game handed its
/// storage at the end of one frame, and each start must find a state that no sound frame contradicts and load it
/// without changing it. `pauseUpToMs` lets the child run on for a random time after the save that decides the kill.
TrialReport KillDuringPlay(const std::filesystem::path& folder, int kills, std::uint64_t seed, int pauseUpToMs = 0);

/// The child's side: says what it found on starting, then plays for ever and names each save it hands over.
int PlayAndReportSaves(const std::filesystem::path& folder, std::uint64_t seed);

/// Damages a copy of the save in that folder in `cases` ways, one at a time: cut short, a byte flipped, a value of the
/// wrong kind, a count or an index far out, a number that is not one, a name that means nothing. Each time the game
/// must start in a child process and play for a while without an exception, and, when a single value was damaged,
/// lose nothing but what that value describes. `workers` cases run at once.
TrialReport DamageSave(const std::filesystem::path& folder, int cases, std::uint64_t seed, int workers = 1);

/// The child's side: starts on the save, writes what it holds after the first frame to loaded.json beside it, plays
/// for that many seconds and answers 0 when nothing threw.
int LoadAndPlay(const std::filesystem::path& folder, double seconds);

/// Plays `hours` of game time by random input: keys, presses anywhere on the screen, drags, focus and pause notices,
/// jumps of the wall clock both ways, and restarts. No callback may throw, and the player never leaves the world. It
/// can draw a frame for each second of play, off screen.
TrialReport PlayAtRandom(std::uint64_t seed, double hours, bool touch, bool draws = false);
