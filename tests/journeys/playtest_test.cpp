/*
 * Feeds scripts to the command interpreter as text and compares what it writes back, under both
 * kinds of controls. A command that works ends its answer with a line "ok", a failed one gives
 * "error: " and the reason, and the return value tells whether the whole script succeeded.
 */
#include "engine/core/files.hpp"
#include "tests/support/journey_test.hpp"
#include "tools/driver/temporary_folder.hpp"
#include "tools/playtest/commands.hpp"

#include <gmock/gmock.h>

#include <sstream>

using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

class Playtest : public JourneyByEitherControls {
protected:
    std::string Run(const std::string& script, bool shouldSucceed = true)
    {
        std::istringstream input(script);
        std::ostringstream output;
        EXPECT_EQ(RunCommands(*game, input, output), shouldSucceed) << output.str();
        return output.str();
    }
};

TEST_P(Playtest, MovesThePlayerAndReportsWhatIsThere)
{
    // Five lines give three answers: the comment and the blank line are passed over in silence,
    // and the remark after the walk is cut off.
    EXPECT_EQ(Run("# a comment\n\nteleport 2 0 -20\ndrag 150 0\nwalk -3 -12  # with the camera turned\n"),
              "ok\nok\nok\n");
    EXPECT_LT(FlatDistance(GameDriver::Player().Position(), {-3, 0, -12}), 0.4f);
    EXPECT_THAT(Run("find ThirdPersonController"), ContainsRegex("^Player\t-[23]\\.[0-9]+ .* -1[12]\\.[0-9]+\nok\n$"));
    EXPECT_THAT(Run("texts"), ContainsRegex("HudCanvas/[^\t]*\t\\$400\n"));
    // Half a second makes 30 frames, so a waited second is 60 steps.
    EXPECT_THAT(Run("stats\nwait 0.5\nstats"), HasSubstr("{\"frames\":30,"));

    const TemporaryFolder folder;
    // The space in the file name shows that shot takes the path whole.
    Run("restart\nshot " + (folder.Path() / "a frame.png").string());
    EXPECT_THAT(ReadWholeFile(folder.Path() / "a frame.png").value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_P(Playtest, AClickWaitsForAWindowThatIsStillOpening)
{
    game.reset();
    game.emplace(options);
    EXPECT_EQ(Run("click ConsentAccept"), "ok\n");
    EXPECT_FALSE(Scene::FindByName("ConsentAccept"));
}

TEST_P(Playtest, SaysWhyACommandFailedAndGoesOn)
{
    const std::pair<const char*, const char*> failures[] = {
        {"fly", "unknown command fly"},
        {"wait", "an argument is missing"},
        {"wait soon", "soon is not a usable number"},
        {"key press Hyper", "unknown key Hyper"},
        {"click Nothing", "no active object is named Nothing"},
        {"tap 0 0 -100", "that point is not on screen"},
        {"teleport 0 0 -30\nwalk -100 -33", "stuck at"},
    };
    // The closing "ok" belongs to the "wait 0" and proves that the script went on. The pattern is
    // anchored at its end alone, because the last script answers "ok" to its teleport before the
    // error comes.
    for (const auto& [command, reason] : failures)
        EXPECT_THAT(Run(std::string(command) + "\nwait 0", false),
                    ContainsRegex(std::string("error: ") + reason + ".*\nok\n$"));
}

INSTANTIATE_TEST_SUITE_P(, Playtest, BothControls(), ControlsName);

} // namespace
