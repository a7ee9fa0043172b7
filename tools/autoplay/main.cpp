/*
 * Runs the scripted player from the command line and prints its progress as a table. The arguments
 * become driver options, a play style and a number of hours; then chores are played until that
 * much game time has passed, and milestones are printed as they arrive. At the end come the share
 * of time per chore and the tally of setbacks. Bad arguments and exceptions that escape the game
 * end the run with an error message.
 */
#include "engine/core/guard.hpp"
#include "engine/core/number_text.hpp"
#include "services/text/number_formatter.hpp"
#include "tools/autoplay/autoplayer.hpp"

#include <fmt/core.h>

#include <iostream>

namespace {

constexpr std::string_view Usage = "usage: autoplay [--seed N] [--hours H] [--save-dir DIR] [--fps N] "
                                   "[--no-pets] [--no-mubbles] [--no-rebirth] [--mubble-range SECONDS]";

struct Invocation {
    DriverOptions options;
    PlayStyle style;
    double hours = 1;
};

double Number(std::string_view text, double least, double most)
{
    const auto number = NumberText::ParseDouble(text);
    // Written as a negated range check so that NaN, which fails both comparisons, is refused as
    // well.
    if (!number || !(*number >= least && *number <= most))
        throw std::invalid_argument(std::string(Usage));
    return *number;
}

Invocation Parse(std::span<char*> arguments)
{
    Invocation invocation;
    invocation.options.frameSeconds = 1.0 / 20;
    // Index 0 is the program's own name. Options with a value move i past it, and one that lacks
    // its value falls through to the usage error.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--no-pets")
            invocation.style.keepsPets = false;
        else if (argument == "--no-mubbles")
            invocation.style.keepsMubbles = false;
        else if (argument == "--no-rebirth")
            invocation.style.isReborn = false;
        else if (argument == "--mubble-range" && hasValue)
            invocation.style.mubbleRange = static_cast<float>(Number(arguments[++i], 0, 1e6));
        else if (argument == "--seed" && hasValue)
            invocation.options.seed = static_cast<std::uint64_t>(Number(arguments[++i], 0, 1e15));
        else if (argument == "--hours" && hasValue)
            invocation.hours = Number(arguments[++i], 0, 1e6);
        else if (argument == "--fps" && hasValue)
            invocation.options.frameSeconds = 1 / Number(arguments[++i], 20, 1000);
        else if (argument == "--save-dir" && hasValue)
            invocation.options.saveFolder = arguments[++i];
        else
            throw std::invalid_argument(std::string(Usage));
    }
    return invocation;
}

void Print(const Milestone& milestone)
{
    using NumberFormatter::Format;
    const Holdings& holdings = milestone.holdings;
    // The line is flushed at once, so progress shows during a long run.
    std::cout << fmt::format("{:7.1f}  {:<22}{:>9}{:>6.1f}{:>10}{:>10}{:>10}", milestone.seconds / 60, milestone.what,
                             Format(holdings.speedPoints), holdings.metresPerSecond, Format(holdings.petIncome),
                             Format(holdings.mubbleIncome), Format(holdings.cash))
              << std::endl;
}

void Play(const Invocation& invocation)
{
    GameDriver game(invocation.options);
    // The player keeps a reference to the driver, which must therefore be declared first and
    // outlive it.
    Autoplayer player(game, invocation.style);
    std::cout << "minutes  what                     points   m/s    pets/s Mubbles/s      cash\n";
    // printed lives across rounds, so each milestone is shown once, however many a chore adds. The
    // last chore may run past the requested hours.
    for (std::size_t printed = 0; game.SecondsPlayed() < invocation.hours * 3600;) {
        player.DoNextChore();
        for (; printed < player.Milestones().size(); ++printed)
            Print(player.Milestones()[printed]);
    }
    Print({game.SecondsPlayed(), "the end", Holdings::Now()});

    // With zero hours no chore has run and the map is empty, so nothing is divided by zero
    // seconds.
    for (const auto& [chore, seconds] : player.SecondsSpent())
        std::cout << fmt::format("{:6.1f}%  {}\n", 100 * seconds / game.SecondsPlayed(), chore);
    for (const auto& [setback, count] : player.Setbacks())
        std::cout << fmt::format("{:6}x  {}\n", count, setback);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Play(Parse(std::span(argv, argc)));
        // Exit codes: 0 for a run without caught exceptions, 1 if some were counted during play, 2
        // if one ended the run.
        return CaughtExceptionCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "autoplay: " << error.what() << '\n';
        return 2;
    }
}
