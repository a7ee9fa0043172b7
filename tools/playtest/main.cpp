/*
 * Command line entry to the playtest: it parses the arguments into DriverOptions and a script
 * path, prepares a save folder and the clock, and hands a GameDriver to RunCommands. Commands come
 * from the script, or from standard input when none is named. The exit code is 0 when all commands
 * went well, 1 when one failed, and 2 when the arguments or the setup threw.
 */
#include "engine/core/number_text.hpp"
#include "engine/platform/system.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/temporary_folder.hpp"
#include "tools/playtest/commands.hpp"

#include <fstream>
#include <iostream>
#include <span>

namespace {

constexpr std::string_view Usage =
    "usage: playtest [--save-dir DIR] [--seed N] [--touch] [--size WxH] [--language CODE] "
    "[--render] [--editor] [SCRIPT]";

struct Invocation {
    DriverOptions options;
    std::string script;
};

// Both bounds are allowed values. Text that does not parse and a number out of range both end in
// the usage message.
std::int64_t WholeNumber(std::string_view text, std::int64_t least, std::int64_t most)
{
    const auto number = NumberText::ParseInteger(text);
    if (!number || *number < least || *number > most)
        throw std::invalid_argument(std::string(Usage));
    return *number;
}

glm::ivec2 ScreenSize(std::string_view text)
{
    constexpr int Largest = 8192;
    // Splits at the first 'x': "1280x720" gives 1280 and 720. Each side must lie between 1 and
    // 8192, which also keeps it well inside an int.
    const std::size_t cross = text.find('x');
    const std::string_view height = cross == std::string_view::npos ? "" : text.substr(cross + 1);
    return {WholeNumber(text.substr(0, cross), 1, Largest), WholeNumber(height, 1, Largest)};
}

Invocation Parse(std::span<char*> arguments)
{
    Invocation invocation;
    DriverOptions& options = invocation.options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option that lacks its value matches none of the branches below and, since it starts
        // with dashes, falls through to the usage message. So does a second script.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--touch")
            options.touch = true;
        else if (argument == "--render")
            options.drawEveryFrame = true;
        else if (argument == "--editor")
            options.editor = true;
        else if (argument == "--save-dir" && hasValue)
            options.saveFolder = arguments[++i];
        else if (argument == "--seed" && hasValue)
            options.seed = WholeNumber(arguments[++i], 0, std::numeric_limits<std::int64_t>::max());
        else if (argument == "--size" && hasValue)
            options.screenSize = ScreenSize(arguments[++i]);
        else if (argument == "--language" && hasValue)
            options.language = arguments[++i];
        else if (!argument.starts_with("--") && invocation.script.empty())
            invocation.script = argument;
        else
            throw std::invalid_argument(std::string(Usage));
    }
    return invocation;
}

bool Play(Invocation invocation)
{
    std::ifstream script(invocation.script);
    // With no script named the stream fails to open too, which is no error, so the name is tested
    // first.
    if (!invocation.script.empty() && !script)
        throw std::invalid_argument("cannot read " + invocation.script);

    // Declared before the game, so it is destroyed after it and the folder lasts as long as the
    // driver that saves there. It stays empty when a save folder was given.
    std::optional<TemporaryFolder> scratch;
    if (invocation.options.saveFolder.empty())
        invocation.options.saveFolder = scratch.emplace().Path();
    invocation.options.clock = System::UtcNow();

    GameDriver game(invocation.options);
    return RunCommands(game, invocation.script.empty() ? std::cin : script, std::cout);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Play(Parse(std::span(argv, argc))) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
}
