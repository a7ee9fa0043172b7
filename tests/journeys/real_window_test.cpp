/*
 * Runs the built executable as a child process and judges it from outside, by its output, its exit
 * code and the save file it leaves. The child gets a data folder of its own through its
 * environment, so the saves of whoever runs the tests stay out of it. A game that has started is
 * ended by a signal and must return 0, while one that cannot run must return 1 and print the
 * reason.
 */
#include "engine/core/files.hpp"
#include "engine/main_loop.hpp"
#include "engine/platform/system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "services/ads/local_consent.hpp"
#include "tests/support/journey_test.hpp"
#include "tools/driver/child_process.hpp"
#include "tools/driver/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <functional>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// The shipped executable, in a process of its own.
class RealWindow : public testing::Test {
protected:
    /// The graphics driver keeps memory until the process ends, which is not the game's leak.
    std::vector<std::string> Environment(const std::string& displayVariable) const
    {
        // An entry without "=" names a variable that the child shall not have, as the bare
        // "DISPLAY" does in the case without a display. Otherwise a Wayland session or an SDL
        // driver set for the test process could be used in place of the virtual display.
        return {displayVariable, "XDG_DATA_HOME=" + home.Path().string(), "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER",
                "ASAN_OPTIONS=detect_leaks=0"};
    }

    // A file that does not exist yet reads as empty text, so this can be polled before the first
    // save.
    std::string Save() const { return ReadWholeFile(saveFile).value_or(""); }

    // Must stay above saveFile, whose initial value is built from it.
    TemporaryFolder home;
    const fs::path saveFile = home.Path() / "mubble-heist/prefs.json";
    const fs::path executable = System::ExecutableFolder() / "mubble-heist";
};

/// In X11's coordinates, with the window filling the virtual screen.
glm::ivec2 WhereTheConsentButtonIs()
{
    const LogCapture quiet;
    GameDriver rehearsal({});
    rehearsal.Wait(1);
    const Vec2 center = GameDriver::Named("ConsentAccept").Get<RectTransform>()->CenterOnScreen().value();
    // The game's y runs up from the bottom and X11's down from the top: on a screen 720 high, 200
    // becomes 520.
    return {center.x, Screen::Size().y - center.y};
}

TEST_F(RealWindow, TakesARealClickSavesItAndQuitsOnEitherSignal)
{
    const glm::ivec2 button = WhereTheConsentButtonIs();
    const VirtualDisplay display;
    const std::string answer = fmt::format("\"{}\":1", LocalConsent::AnswerKey);

    for (const int signal : {SIGTERM, SIGINT}) {
        // Without this the second round would find the first round's answer and pass without a
        // click.
        fs::remove(saveFile);
        ChildProcess game({executable}, Environment(display.Variable()));
        ASSERT_TRUE(game.ReadUntil(FirstFrameLine)) << game.Output();
        // The first frame can come before the button takes clicks, so the click is repeated, at
        // most 100 times, until the answer is in the file.
        for (int tries = 0; tries < 100 && Save().find(answer) == std::string::npos; ++tries)
            ChildProcess({"xdotool", "mousemove", std::to_string(button.x), std::to_string(button.y), "click", "1"},
                         {display.Variable()})
                .Finish();
        EXPECT_THAT(Save(), HasSubstr(answer));

        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    }
}

TEST_F(RealWindow, WithoutADisplayOrGraphicsItSaysSoInALineAndFails)
{
    const VirtualDisplay display;
    const std::pair<std::string, const char*> cases[] = {
        {"DISPLAY", "Mubble Heist cannot run: there is no display"},
        {display.Variable(), "Mubble Heist cannot run: OpenGL ES 3.0 is not available"},
    };
    for (const auto& [displayVariable, complaint] : cases) {
        std::vector<std::string> environment = Environment(displayVariable);
        // No graphics driver is to be found.
        environment.emplace_back("__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json");
        ChildProcess game({executable}, environment);
        ASSERT_TRUE(game.ReadUntil(complaint)) << game.Output();
        EXPECT_EQ(game.Finish(), 1);
        // One newline means that the complaint is the whole output, with no other messages around
        // it.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

TEST_F(RealWindow, BrokenContentStopsTheLaunchAndLeavesTheSaveAlone)
{
    // A second installation, whose content can be damaged.
    const fs::path installed = home.Path() / "mubble-heist-game";
    fs::create_directories(installed);
    fs::copy(executable, installed);
    // A link is enough for the fonts, which no case damages; the content is copied afresh for
    // each.
    fs::create_directory_symlink(System::ExecutableFolder() / "fonts", installed / "fonts");
    fs::create_directories(saveFile.parent_path());
    // Compared as text afterwards, so even a rewrite with the same value but other spacing would
    // be noticed.
    ReplaceFileAtomically(saveFile, R"({ "untouched": 1 })");
    const VirtualDisplay display;

    const auto damages = std::to_array<std::pair<std::function<void(const fs::path&)>, const char*>>({
        {[](const fs::path& content) { fs::remove(content / "EggCatalog.json"); },
         "content/EggCatalog.json: the file is missing or cannot be read"},
        {[](const fs::path& content) {
             ReplaceFileAtomically(content / "world/layout.json", R"({"home": {"x": "wide"}})");
         },
         "content/world/layout.json: home.x: must be a list of 2 numbers"},
        {[](const fs::path& content) {
             std::string pets = ReadWholeFile(content / "PetCatalog.json").value();
             // Nine characters are the seven of the name and its two quotes. find gives the first
             // occurrence, which is why the complaint is expected at pets[0].
             pets.replace(pets.find("\"pet_dog\""), 9, "\"pet_yeti\"");
             ReplaceFileAtomically(content / "PetCatalog.json", pets);
         },
         "content/PetCatalog.json: pets[0].worldModel: there is no model 'pet_yeti'"},
    });
    for (const auto& [damage, complaint] : damages) {
        // Starts from whole content again, so that the complaint comes from this damage and not
        // from the one before.
        fs::remove_all(installed / "content");
        fs::copy(System::ExecutableFolder() / "content/", installed / "content", fs::copy_options::recursive);
        damage(installed / "content");

        ChildProcess game({installed / "mubble-heist"}, Environment(display.Variable()));
        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.Output(), HasSubstr(complaint));
        EXPECT_EQ(Save(), R"({ "untouched": 1 })");
    }
}

} // namespace
