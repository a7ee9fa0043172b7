/*
 * Checks how input changes are spread over frames, when preferences reach storage, and how the
 * file storage behaves with good, broken and unwritable files. The input tests queue changes on
 * the host, and Step then delivers them to Input. The file tests share one temporary folder and
 * open a second storage on it to see what a later launch would load.
 */
#include "engine/core/files.hpp"
#include "engine/platform/file_preference_storage.hpp"
#include "engine/platform/preferences.hpp"
#include "tests/support/engine_test.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace fs = std::filesystem;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressAndItsReleaseNeverShareAFrame)
{
    host.Send(KeyChange{Key::E, true});
    // Both changes are queued before the first Step, so the release has to be held back: frame one
    // shows the press, frame two the release, frame three neither.
    host.Send(KeyChange{Key::E, false});
    Step();
    EXPECT_TRUE(Input::WasPressed(Key::E) && Input::IsHeld(Key::E));
    Step();
    EXPECT_TRUE(Input::WasReleased(Key::E) && !Input::WasPressed(Key::E));
    Step();
    EXPECT_FALSE(Input::WasReleased(Key::E));
}

TEST_F(InputTest, ATouchGoesThroughItsPhases)
{
    const auto next = [&] {
        Step();
        return Input::Touches().front();
    };
    host.Send(TouchChange{3, TouchPhase::Began, {10, 10}});
    host.Send(TouchChange{3, TouchPhase::Moved, {15, 10}});
    // The two moves merge into one frame whose delta is their sum: from (10, 10) to (20, 12) gives
    // (10, 2).
    host.Send(TouchChange{3, TouchPhase::Moved, {20, 12}});
    EXPECT_EQ(next().phase, TouchPhase::Began);
    EXPECT_EQ(next().delta, Vec2(10, 2));
    EXPECT_EQ(next().phase, TouchPhase::Stationary);
    host.Send(TouchChange{3, TouchPhase::Ended, {20, 12}});
    EXPECT_EQ(next().phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

class Purchase final : public Component {
public:
    std::function<void()> betweenPayingAndGetting;

private:
    void Begin() override
    {
        Preferences::SetInt("paid", 1);
        Preferences::Flush();
        // Runs after Flush but still inside Begin. The test finds storage empty here, so a flush
        // in mid-frame must not write "paid" without "got".
        betweenPayingAndGetting();
        Preferences::SetStringLazily("got", [] { return "hat"; });
    }
};

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, StorageOnlyEverHoldsTheEndOfAFrame)
{
    // The callback is assigned after Add returns, so this relies on Begin waiting for Step;
    // calling an empty std::function would throw.
    Object::Create("shop").Add<Purchase>().betweenPayingAndGetting = [&] { EXPECT_TRUE(host.storage->Load().empty()); };
    Step();
    EXPECT_EQ(host.storage->Load(), (PreferenceValues{{"got", "hat"}, {"paid", 1}}));
}

class PreferenceFile : public testing::Test {
protected:
    LogCapture log;
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.json";
    // The quotes, the line break and the non-ASCII letters make the round trip depend on correct
    // escaping and encoding.
    const PreferenceValues values{{"level", 3}, {"name", "Ёж \"1\"\n"}};
};

TEST_F(PreferenceFile, KeepsValuesForTheNextLaunch)
{
    // The temporary storage dies at the end of this statement, so its destructor must have
    // finished the write before the next line loads.
    FilePreferenceStorage(folder.Path()).Store(values);
    EXPECT_EQ(FilePreferenceStorage(folder.Path()).Load(), values);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceFile, EveryUnreadableFileIsKept)
{
    int number = 0;
    // In turn: text cut short, an empty file, a wrong outermost type, and a value of an
    // unsupported type. Each is kept under its own number, so "[1]" ends up in
    // prefs.unreadable-3.json.
    for (const std::string text : {R"({"level": 3, "na)", "", "[1]", R"({"odd": {}})"}) {
        ReplaceFileAtomically(file, text);
        FilePreferenceStorage storage(folder.Path());
        EXPECT_TRUE(storage.Load().empty());
        storage.Store(values);
        storage.Wait();
        EXPECT_EQ(ReadWholeFile(folder.Path() / fmt::format("prefs.unreadable-{}.json", ++number)), text);
    }
    EXPECT_FALSE(log.Lines(Log::Level::Warning).empty());
}

TEST_F(PreferenceFile, AFailedWriteLeavesTheLastGoodFileAndIsTriedAgain)
{
    FilePreferenceStorage storage(folder.Path());
    storage.Store(values);
    storage.Wait();

    // A folder in the draft's place stops even root from writing.
    const fs::path obstacle = folder.Path() / "prefs.json.tmp";
    fs::create_directory(obstacle);
    const PreferenceValues newer{{"level", 4}};
    storage.Store(newer);
    storage.Wait();
    EXPECT_TRUE(log.Contains("could not be written"));
    EXPECT_EQ(FilePreferenceStorage(folder.Path()).Load(), values);

    fs::remove(obstacle);
    // Nothing is stored again here: Wait alone has to retry the values left over from the failed
    // write.
    storage.Wait();
    EXPECT_EQ(FilePreferenceStorage(folder.Path()).Load(), newer);
}

} // namespace
