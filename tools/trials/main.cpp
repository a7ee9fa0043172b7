/*
 * Turns the command line into one trial and its outcome into an exit code. Run picks the trial by
 * its name and argument count, and fills in defaults for numbers left out. Trials that give a
 * report go through Print, which answers 0 without faults and 1 with some. Wrong usage travels as
 * an exception to main, which answers 2 for it as for other standard exceptions.
 */
#include "engine/core/number_text.hpp"
#include "engine/platform/system.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/late_game.hpp"
#include "tools/trials/trials.hpp"

#include <fmt/core.h>

#include <iostream>
#include <span>

namespace {

constexpr std::string_view Usage = R"(usage: trials late-save DIR
       trials kill DIR [KILLS [SEED [PAUSE_MS]]]
       trials busy-play DIR SEED
       trials damage DIR [CASES [SEED [WORKERS]]]
       trials load-and-play DIR SECONDS
       trials random-play [HOURS [SEED [draw]]]     an odd seed plays by touch)";

// Only a missing argument takes the fallback; one that is there but is negative or not an integer
// throws the usage. In "kill DIR 50" the kills are 50 and the seed, at index 4, falls back to 1.
std::uint64_t Number(std::span<char*> arguments, std::size_t index, std::uint64_t fallback)
{
    if (index >= arguments.size())
        return fallback;
    const auto number = NumberText::ParseInteger(arguments[index]);
    if (!number || *number < 0)
        throw std::invalid_argument(std::string(Usage));
    return static_cast<std::uint64_t>(*number);
}

double Hours(std::span<char*> arguments, std::size_t index)
{
    const auto hours = index < arguments.size() ? NumberText::ParseDouble(arguments[index]) : 2.0;
    // Written as a negated >= so that NaN is refused too, which a test for < 0 would let through.
    if (!hours || !(*hours >= 0))
        throw std::invalid_argument(std::string(Usage));
    return *hours;
}

int Print(const TrialReport& report)
{
    std::cout << fmt::format("{} cases\n", report.cases);
    for (const auto& [what, count] : report.tally)
        std::cout << fmt::format("{:8}  {}\n", count, what);
    for (const std::string& fault : report.faults)
        std::cout << "fault: " << fault << '\n';
    return report.faults.empty() ? 0 : 1;
}

int Run(std::span<char*> arguments)
{
    // A string_view makes the comparison below go by characters; two char pointers would be
    // compared by address.
    constexpr std::string_view draw = "draw";
    const std::string_view trial = arguments.size() > 1 ? arguments[1] : "";
    // This trial takes no folder, so its hours stand at index 2, where the others have DIR.
    if (trial == "random-play" && (arguments.size() <= 4 || (arguments.size() == 5 && arguments[4] == draw))) {
        const std::uint64_t seed = Number(arguments, 3, 1);
        // The condition above has settled that a fifth argument is "draw", so the count alone
        // tells. The default seed, 1, is odd and therefore plays by touch.
        return Print(PlayAtRandom(seed, Hours(arguments, 2), seed % 2 == 1, arguments.size() == 5));
    }
    const std::filesystem::path folder = arguments.size() > 2 ? arguments[2] : "";
    if (trial == "late-save" && arguments.size() == 3) {
        GameDriver game({.saveFolder = folder, .clock = System::UtcNow()});
        AdvanceToLateGame(game);
        return 0;
    }
    if (trial == "kill" && arguments.size() <= 6) {
        return Print(KillDuringPlay(folder, static_cast<int>(Number(arguments, 3, 200)), Number(arguments, 4, 1),
                                    static_cast<int>(Number(arguments, 5, 0))));
    }
    // The count is exact here and for load-and-play, so their fallbacks are not reached.
    if (trial == "busy-play" && arguments.size() == 4)
        return PlayAndReportSaves(folder, Number(arguments, 3, 1));
    if (trial == "damage" && arguments.size() <= 6) {
        return Print(DamageSave(folder, static_cast<int>(Number(arguments, 3, 1000)), Number(arguments, 4, 1),
                                static_cast<int>(Number(arguments, 5, 4))));
    }
    if (trial == "load-and-play" && arguments.size() == 4)
        return LoadAndPlay(folder, static_cast<double>(Number(arguments, 3, 20)));
    // Reached by an unknown name and by a known one with the wrong number of arguments.
    throw std::invalid_argument(std::string(Usage));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(std::span(argv, argc));
    } catch (const std::exception& error) {
        std::cerr << "trials: " << error.what() << '\n';
        return 2;
    }
}
