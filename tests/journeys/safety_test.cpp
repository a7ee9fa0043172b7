/*
 * Puts saves and input through random trials and then tests the check of saves that looks for
 * contradictions. A trial returns a report with its number of cases, a tally of what happened and
 * a list of faults. The list must be empty, and the tally must show that the run met the
 * situations it was made for, since a run in which nothing happened would have no faults either.
 */
#include "engine/core/files.hpp"
#include "tests/support/engine_test.hpp"
#include "tools/driver/game_driver.hpp"
#include "tools/driver/late_game.hpp"
#include "tools/driver/temporary_folder.hpp"
#include "tools/trials/saved_state.hpp"
#include "tools/trials/trials.hpp"

#include <gmock/gmock.h>

namespace {

// Short seeded runs of the trials; `trials` in the tools runs each at full length.

std::string Summary(const TrialReport& report)
{
    return testing::PrintToString(report.tally) + "\n" + testing::PrintToString(report.faults);
}

TEST(Safety, KilledDuringPlayTheGameStartsAgainFromTheEndOfAFrame)
{
    const TemporaryFolder folder;
    const TrialReport report = KillDuringPlay(folder.Path(), 8, 11);
    EXPECT_EQ(report.cases, 8);
    EXPECT_THAT(report.faults, testing::IsEmpty()) << Summary(report);
    // More than eight saves in eight cases, so the kills did not just hit games that had yet to
    // save.
    EXPECT_GT(report.tally.at("saves handed over"), 8);
}

TEST(Safety, ADamagedSaveStartsAndCostsNoMoreThanWhatTheValueDescribes)
{
    const TemporaryFolder folder;
    {
        // The inner scope ends the game before the trial works on its folder, so no running game
        // writes there any more.
        const LogCapture quiet;
        GameDriver game({.saveFolder = folder.Path()});
        AdvanceToLateGame(game);
    }
    const TrialReport report = DamageSave(folder.Path(), 40, 5, 4);
    EXPECT_EQ(report.cases, 40);
    EXPECT_THAT(report.faults, testing::IsEmpty()) << Summary(report);
}

TEST(Safety, RandomInputWithRestartsAndClockJumpsBreaksNothing)
{
    const LogCapture quiet;
    for (const bool touch : {false, true}) {
        const TrialReport report = PlayAtRandom(touch ? 5 : 14, 0.1, touch);
        EXPECT_THAT(report.faults, testing::IsEmpty()) << Summary(report);
        // What never happened has no entry in the tally, so a missing one counts as 0 and fails
        // the check with a summary, where at() would throw.
        const auto times = [&](const std::string& what) {
            const auto found = report.tally.find(what);
            return found != report.tally.end() ? found->second : 0;
        };
        // That it went where the trouble is.
        EXPECT_GT(times("restarts"), 0) << Summary(report);
        EXPECT_GT(times("clock jumps back"), 0) << Summary(report);
        EXPECT_GT(times("farthest metres up the lanes"), 20) << Summary(report);
    }
}

/// The checks that the trials make of a save, on small saves made for them.
TEST(Safety, ASavedStateIsContradictedByAPetInTwoPlacesOrInNone)
{
    // The store is JSON kept as a string inside another JSON object. The cases give the inner text
    // plainly, and dump adds the escapes.
    const auto state = [](const std::string& members) {
        const nlohmann::json file = {{"json-data", members}};
        return SavedState::Parse(file.dump()).value().Contradictions();
    };
    // "YQ==" and "Yg==" are the stored forms of the uids "a" and "b".
    EXPECT_THAT(state(R"({"pet_collection_count":1,"pet_collection_0_uid":"YQ==","pet_collection_0_equipped":1})"),
                testing::IsEmpty());
    // A pet must be in exactly one place: in the pen, which "equipped" stands for, or in one quick
    // or backpack slot. The cases below break this with both at once, with neither, with two
    // slots, and with a slot whose pet has no record.
    EXPECT_THAT(state(R"({"pet_collection_count":1,"pet_collection_0_uid":"YQ==",
                          "egg_inventory_quick_2_pet_uid":"YQ=="})"),
                testing::IsEmpty());
    EXPECT_THAT(state(R"({"pet_collection_count":1,"pet_collection_0_uid":"YQ==","pet_collection_0_equipped":1,
                          "egg_inventory_quick_2_pet_uid":"YQ=="})"),
                testing::ElementsAre(testing::HasSubstr("which is in the pen")));
    EXPECT_THAT(state(R"({"pet_collection_count":1,"pet_collection_0_uid":"YQ=="})"),
                testing::ElementsAre(testing::HasSubstr("in 0 slots")));
    EXPECT_THAT(state(R"({"pet_collection_count":1,"pet_collection_0_uid":"YQ==","egg_inventory_quick_0_pet_uid":"YQ==",
                          "egg_inventory_backpack_3_pet_uid":"YQ=="})"),
                testing::ElementsAre(testing::HasSubstr("in 2 slots")));
    EXPECT_THAT(state(R"({"egg_inventory_backpack_3_pet_uid":"Yg=="})"),
                testing::ElementsAre(testing::HasSubstr("does not exist")));
    EXPECT_THAT(state(R"({"cash":"LTE="})"), testing::ElementsAre("the cash is -1"));
    // The outer JSON is whole and the inner text breaks off after the colon, so Parse has to
    // refuse damage on the inner level too.
    EXPECT_FALSE(SavedState::Parse(R"({"json-data":"{\"cash\":"})"));
}

} // namespace
