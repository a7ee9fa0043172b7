/*
 * Reads a script of game commands, one to a line, and carries them out on a GameDriver.
 * RunCommands wraps each line in a Words, which hands out arguments from the front, and Run looks
 * the first word up in a table of handlers. A handler takes its arguments from the same Words and
 * throws if one is missing, malformed or left over. RunCommands turns an exception into an error
 * line and goes on with the next command.
 */
#include "tools/playtest/commands.hpp"

#include "engine/core/number_text.hpp"
#include "engine/platform/sdl_keys.hpp"
#include "engine/ui/text.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/inspection.hpp"

#include <fmt/core.h>

#include <istream>
#include <map>
#include <ostream>
#include <utility>

namespace {

constexpr std::string_view Blanks = " \t\r";

/// What is left of a command line, taken from the front.
class Words {
public:
    // Everything from a '#' on is a comment, even in the middle of a word. Only a view is kept, so
    // the line must outlive this object and the views that Next returns.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find('#')))
    {
        // On a line of blanks the search gives npos, and npos + 1 wraps to 0, which leaves
        // nothing.
        rest = rest.substr(0, rest.find_last_not_of(Blanks) + 1);
        SkipBlanks();
    }

    bool IsEmpty() const { return rest.empty(); }
    // Reads the word from a copy, so the argument is still there to be taken.
    bool StartsWithNumber() const { return !IsEmpty() && NumberText::ParseDouble(Words(*this).Next()).has_value(); }

    std::string_view Next() { return Take(rest.find_first_of(Blanks)); }
    // Takes blanks inside the text along with it, so names and paths of several words need no
    // quotes. Throws when nothing is left, as Next does.
    std::string Rest() { return std::string(Take(rest.size())); }

    double Number()
    {
        const std::string_view word = Next();
        const auto number = NumberText::ParseDouble(word);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too.
        if (!number || !(std::abs(*number) < 1e10))
            throw PlayError(fmt::format("{} is not a usable number", word));
        return *number;
    }

    double Duration()
    {
        const double seconds = Number();
        if (seconds < 0)
            throw PlayError("a duration cannot be negative");
        return seconds;
    }

    /// The line's last arguments.
    template <typename Vector>
    Vector Coordinates()
    {
        // Takes one number for each axis and then insists on the end of the line: for a Vec2, "3
        // 4" passes and "3 4 5" fails with "unexpected 5".
        Vector vector;
        for (int axis = 0; axis < Vector::length(); ++axis)
            vector[axis] = static_cast<float>(Number());
        return Last(vector);
    }

    bool OnOrOff()
    {
        const std::string word = Rest();
        if (word != "on" && word != "off")
            throw PlayError("expected on or off");
        return word == "on";
    }

    /// Passes the value through, having checked that nothing follows it.
    template <typename Value>
    Value Last(Value value) const
    {
        End();
        return value;
    }

    void End() const
    {
        if (!IsEmpty())
            throw PlayError(fmt::format("unexpected {}", rest));
    }

private:
    std::string_view Take(std::size_t length)
    {
        if (IsEmpty())
            throw PlayError("an argument is missing");
        // The length may be npos, when no blank follows the last word; substr cuts it to what is
        // there, so the prefix is removed by the size actually taken.
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        SkipBlanks();
        return taken;
    }

    // With only blanks left the search gives npos, which the minimum turns into the whole
    // remainder.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size())); }

    std::string_view rest;
};

struct Call {
    GameDriver& game;
    Words& words;
    std::ostream& output;
};

void KeyCommand(const Call& call)
{
    const std::string_view action = call.words.Next();
    const std::string name = call.words.Rest();
    const auto key = KeyNamed(name);
    // The key is looked up before the action is judged, so a line with both wrong reports the key.
    if (!key)
        throw PlayError("unknown key " + name);
    if (action == "press")
        call.game.Press(*key);
    else if (action == "down" || action == "up")
        call.game.SetKey(*key, action == "down");
    else
        throw PlayError("expected down, up or press");
}

void HoldCommand(const Call& call)
{
    // Taken in a statement of its own, because C++ does not fix the order in which arguments of
    // one call are evaluated, and the duration stands before the name.
    const double seconds = call.words.Duration();
    call.game.Click(call.words.Rest(), seconds);
}

void WalkCommand(const Call& call)
{
    // The first word decides: a number means a point on the ground, so "walk 3 4" goes to x = 3, z
    // = 4, and anything else is the name of an object to walk to.
    if (call.words.StartsWithNumber()) {
        const auto point = call.words.Coordinates<Vec2>();
        call.game.Walk({point.x, 0, point.y});
    } else {
        call.game.Walk(GameDriver::Named(call.words.Rest()).Position());
    }
}

void ClockCommand(const Call& call)
{
    // Number runs before the check inside Last, as its argument. A negative number is let through,
    // unlike in Duration.
    call.game.TheHost().AdvanceClock(call.words.Last(call.words.Number()));
}

void RestartCommand(const Call& call)
{
    call.words.End();
    call.game.Restart();
}

void TextsCommand(const Call& call)
{
    call.words.End();
    for (const Text* label : ShownLabels()) {
        call.output << label->Owner().Path() << '\t';
        // Line breaks are written as a backslash and an n, so each label stays on one line of the
        // answer.
        for (const char& character : label->text)
            call.output << (character == '\n' ? "\\n" : std::string_view(&character, 1));
        call.output << '\n';
    }
}

void FindCommand(const Call& call)
{
    for (const Object* object : ObjectsWithComponent(call.words.Rest())) {
        const Vec3 at = object->Position();
        call.output << fmt::format("{}\t{:.3f} {:.3f} {:.3f}\n", object->Path(), at.x, at.y, at.z);
    }
}

void StatsCommand(const Call& call)
{
    call.words.End();
    call.output << call.game.TakeReport().ToJson() << '\n';
}

void Run(const Call& call)
{
    using enum AppNotice;
    // Built once, on the first command. The handlers capture nothing, which lets the lambdas stand
    // as plain function pointers beside the named functions.
    static const std::map<std::string_view, void (*)(const Call&)> commands = {
        {"wait", [](const Call& c) { c.game.Wait(c.words.Last(c.words.Duration())); }},
        {"key", KeyCommand},
        {"click", [](const Call& c) { c.game.Click(c.words.Rest()); }},
        {"hold", HoldCommand},
        {"tap", [](const Call& c) { c.game.TapWorld(c.words.Coordinates<Vec3>()); }},
        {"drag", [](const Call& c) { c.game.Drag(c.words.Coordinates<Vec2>()); }},
        {"walk", WalkCommand},
        {"teleport", [](const Call& c) { c.game.Teleport(c.words.Coordinates<Vec3>()); }},
        {"clock", ClockCommand},
        {"focus", [](const Call& c) { c.game.Notify(c.words.OnOrOff() ? FocusGained : FocusLost); }},
        {"background", [](const Call& c) { c.game.Notify(c.words.OnOrOff() ? Paused : Resumed); }},
        {"restart", RestartCommand},
        {"shot", [](const Call& c) { c.game.Screenshot().SavePng(c.words.Rest()); }},
        {"texts", TextsCommand},
        {"find", FindCommand},
        {"stats", StatsCommand},
    };
    const std::string_view name = call.words.Next();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw PlayError(fmt::format("unknown command {}", name));
    command->second(call);
}

} // namespace

bool RunCommands(GameDriver& game, std::istream& input, std::ostream& output)
{
    bool allWent = true;
    for (std::string line; std::getline(input, line);) {
        Words words(line);
        // Blank lines and lines holding only a comment get no answer at all, so answers are
        // matched to commands and not to lines.
        if (words.IsEmpty())
            continue;
        try {
            Run({game, words, output});
            output << "ok\n";
        } catch (const std::exception& error) {
            output << "error: " << error.what() << '\n';
            allWent = false;
        }
        // Sends the answer out at once, so a program that talks to this one through a pipe can
        // wait for it before its next command.
        output.flush();
    }
    return allWent;
}
