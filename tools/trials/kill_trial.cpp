/*
 * Plays a game in a child process, kills it over and over, and checks that the save left on disk
 * is one the child named. Parent and child talk through the child's standard output: fault lines
 * first, then the playing line, and a line with a fingerprint for each save handed over. The
 * parent waits for enough of these lines, kills the child, and looks for the file's fingerprint
 * among those named. The fingerprint of the file left by one kill is carried over to the next,
 * since that file may still stand unchanged.
 */
#include "engine/core/files.hpp"
#include "engine/platform/file_preference_storage.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/system.hpp"
#include "guidance/tutorials/egg_tutorial_manager.hpp"
#include "heist/eggs/egg_inventory.hpp"
#include "heist/pets/pet_collection.hpp"
#include "sdk/prefs/engine_prefs.hpp"
#include "tools/autoplay/autoplayer.hpp"
#include "tools/driver/child_process.hpp"
#include "tools/trials/saved_state.hpp"
#include "tools/trials/trials.hpp"

#include <fmt/core.h>

#include <csignal>
#include <iostream>
#include <random>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace {

// These prefixes are shared by both sides: the child prints them and the parent cuts them off to
// get the rest of the line.
constexpr std::string_view SavedLine = "saved ";
constexpr std::string_view FaultLine = "fault: ";
constexpr std::string_view PlayingLine = "playing\n";
constexpr int MostSavesBeforeKill = 60;
/// What a start works out afresh from what is there, as a player would expect: the tutorial's step (a window that
/// was open is closed now) and what is in the hands.
constexpr std::string_view FoundAgainOnStarting[] = {EggTutorialManager::StageKey, PetCollection::SelectedKey,
                                                     EggInventory::SelectedKey};

std::string FingerprintText(std::string_view bytes)
{
    return fmt::format("{:016x}", Fingerprint(bytes));
}

/// The fingerprint of the file, or "none".
std::string FileFingerprint(const fs::path& folder)
{
    // "none" cannot be mistaken for a fingerprint, which has 16 hexadecimal digits.
    const auto text = ReadWholeFile(folder / "prefs.json");
    return text ? FingerprintText(*text) : "none";
}

std::vector<std::string> LinesStartingWith(const std::string& output, std::string_view start)
{
    std::vector<std::string> lines;
    for (std::size_t at = output.find(start); at != std::string::npos; at = output.find(start, at + 1)) {
        // A match in the middle of a line does not count, so a fault text that quotes "saved " is
        // not taken for a save.
        if (at == 0 || output[at - 1] == '\n') {
            const std::size_t end = output.find('\n', at);
            // A last line without its line break may be half written, so it is left out: "saved
            // ab\nsaved c" gives only "ab".
            if (end != std::string::npos)
                lines.push_back(output.substr(at + start.size(), end - at - start.size()));
        }
    }
    return lines;
}

bool HasUnreadableCopy(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.unreadable"))
            return true;
    }
    return false;
}

} // namespace

int PlayAndReportSaves(const fs::path& folder, std::uint64_t seed)
{
    const auto fileText = ReadWholeFile(folder / "prefs.json");
    // A missing file counts as an empty state, and only a file that is there but cannot be parsed
    // is a fault. This must be read before the driver starts, because the game may write to the
    // same folder.
    const std::optional<SavedState> before = fileText ? SavedState::Parse(*fileText) : SavedState();
    if (!before)
        std::cout << FaultLine << "the save cannot be read\n";
    for (const std::string& contradiction : before.value_or(SavedState()).Contradictions())
        std::cout << FaultLine << contradiction << '\n';
    // Sends the faults out now, so that they reach the parent even if starting the game ends the
    // process.
    std::cout << std::flush;

    // Flushes each line, because SIGKILL discards what is still buffered, and the parent would
    // then find a file that no line names.
    const auto report = [](const PreferenceValues& values) {
        std::cout << SavedLine << FingerprintText(PreferenceFileText(values)) << std::endl;
    };
    GameDriver game(
        {.saveFolder = folder, .seed = seed, .frameSeconds = 1.0 / 20, .clock = System::UtcNow(), .onStore = report});
    // Without a readable file there is nothing to compare, and each value of a new game would look
    // like a change.
    if (before && fileText) {
        const SavedState loaded = SavedState::Parse(SavedState::FileTextInMemory()).value_or(SavedState());
        for (const std::string& key : loaded.KeysDifferingFrom(*before)) {
            if (std::ranges::count(FoundAgainOnStarting, key) > 0)
                continue;
            // ValueText gives JSON, where line breaks are escaped, so the values cannot split the
            // fault over two lines.
            std::cout << FaultLine << "loading changed " << key << " from " << before->ValueText(key) << " to "
                      << loaded.ValueText(key) << '\n';
        }
    }
    // The parent collects the start's faults as soon as this arrives, so it has to come after all
    // of them.
    std::cout << PlayingLine << std::flush;

    Autoplayer player(game);
    // Ends only by the parent's kill or by an exception, which main turns into exit code 2.
    for (;;)
        player.DoNextChore();
}

TrialReport KillDuringPlay(const fs::path& folder, int kills, std::uint64_t seed, int pauseUpToMs)
{
    std::mt19937_64 random(seed);
    TrialReport report;
    std::string fingerprint = FileFingerprint(folder);
    // Runs one start more than there are kills, so that the state left by the last kill is loaded
    // and checked too: 200 kills take 201 starts.
    for (int launch = 0; launch <= kills; ++launch) {
        // The child is this same program in its busy-play mode. Each launch gets its own seed, so
        // seed 1 plays with 1, 2, 3 and so on.
        ChildProcess child({(System::ExecutableFolder() / "trials").string(), "busy-play", folder.string(),
                            std::to_string(seed + launch)});
        const bool started = child.ReadUntil(PlayingLine);
        // Faults are gathered before looking at `started`, so a child that died on starting still
        // has its findings reported.
        for (const std::string& fault : LinesStartingWith(child.Output(), FaultLine))
            report.faults.push_back(fmt::format("at start {}: {}", launch, fault));
        if (!started) {
            report.faults.push_back(fmt::format("start {} ended: {}", launch, child.Output()));
            break;
        }
        if (launch == kills)
            break;

        const auto saves = static_cast<std::size_t>(std::uniform_int_distribution(1, MostSavesBeforeKill)(random));
        child.ReadUntil(
            [&](const std::string& output) { return LinesStartingWith(output, SavedLine).size() >= saves; });
        // Drawn in microseconds, so a limit of 5 ms gives 0 to 5000, and the kill can land at
        // finer points than whole milliseconds.
        if (pauseUpToMs > 0)
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution(0, pauseUpToMs * 1000)(random)));
        child.Signal(SIGKILL);
        // Any other ending means that the child was gone before the signal took effect.
        if (const int ending = child.Finish(); ending != -SIGKILL)
            report.faults.push_back(fmt::format("play {} ended by itself, with {}", launch, ending));

        const std::vector<std::string> saved = LinesStartingWith(child.Output(), SavedLine);
        std::set<std::string> frameEnds(saved.begin(), saved.end());
        // The file from before this launch is also accepted, as the kill may come before a new
        // save has replaced it. It must go in before `fingerprint` is overwritten.
        frameEnds.insert(fingerprint);
        fingerprint = FileFingerprint(folder);
        if (!frameEnds.contains(fingerprint))
            report.faults.push_back(fmt::format("after kill {} the save is no frame's: {}", launch, fingerprint));
        if (HasUnreadableCopy(folder))
            report.faults.push_back(fmt::format("after kill {} the save was set aside as unreadable", launch));
        report.tally["saves handed over"] += static_cast<int>(saved.size());
        report.tally[fingerprint == "none" ? "kills before any save" : "kills"] += 1;
        ++report.cases;
    }
    return report;
}
