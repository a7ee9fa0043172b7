/*
 * Each test of the store sets preferences through the SDK and compares the exact JSON text that
 * reaches storage, or starts from a given text and checks what the typed reads make of it. A set
 * with a final argument of true writes the whole store when the value changed, while one with
 * false only changes memory. Restart() therefore separates what was written from what was merely
 * set. The last two tests go through a real file and check the PlainJson reader that serves as an
 * independent judge.
 */
#include "engine/core/files.hpp"
#include "engine/platform/file_preference_storage.hpp"
#include "sdk/prefs/prefs_objects.hpp"
#include "tests/support/plain_json.hpp"
#include "tests/support/sdk_test.hpp"
#include "tools/driver/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

class SaveStoreTest : public SdkTest {
protected:
    static IPrefs& Prefs() { return TovaskSDK::Prefs(); }
};

TEST_F(SaveStoreTest, WritesTheStoredFormAndReadsItBackInTheNextRun)
{
    // The sets with false leave storage alone; the important one at the end carries them all out
    // in a single write, in the order in which they were set.
    Prefs().SetInt("count", -3, false);
    Prefs().SetFloat("whole", 2, false);
    Prefs().SetFloat("tenth", 0.1f, false);
    Prefs().SetFloat("huge", 1e30f, false);
    Prefs().SetBool("flag", true, false);
    Prefs().SetObject("list", std::vector{1, 2}, false);
    EXPECT_TRUE(Prefs().SetString("имя \"a\"", "Маббл ✓", true));

    // Texts and objects are stored as Base64: WzEsMl0= is the text [1,2]. The whole float keeps
    // its ".0", so that a reader can still tell it from an integer.
    EXPECT_EQ(StoredText(), R"({"count":-3,"whole":2.0,"tenth":0.1,"huge":1e+30,"flag":true,"list":"WzEsMl0=",)"
                            R"("имя \"a\"":"0JzQsNCx0LHQuyDinJM="})");
    const auto document = nlohmann::json::parse(StoredText());
    EXPECT_TRUE(document.at("whole").is_number_float());
    EXPECT_TRUE(document.at("count").is_number_integer());

    Restart();
    EXPECT_EQ(Prefs().GetInt("count", 0), -3);
    EXPECT_EQ(Prefs().GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(Prefs().GetFloat("huge", 0), 1e30f);
    EXPECT_TRUE(Prefs().GetBool("flag", false));
    EXPECT_EQ(Prefs().GetObject<std::vector<int>>("list", {}), (std::vector{1, 2}));
    EXPECT_EQ(Prefs().GetString("имя \"a\"", "?"), "Маббл ✓");
    EXPECT_EQ(Prefs().GetString("absent", "?"), "?");
}

TEST_F(SaveStoreTest, LoadsASaveWrittenByHandAndConvertsItsValues)
{
    // NDAwLjU= is Base64 for 400.5. Halves round to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4. A quoted number or boolean is parsed when the read asks for that kind.
    RestartWithStoredText(R"({ "z": "NDAwLjU=", "down": 2.5, "up": 3.5, "yes": true, "word": "False", "n": "12" })");

    EXPECT_EQ(Prefs().GetString("z", ""), "400.5");
    EXPECT_EQ(Prefs().GetInt("down", 0), 2);
    EXPECT_EQ(Prefs().GetInt("up", 0), 4);
    EXPECT_EQ(Prefs().GetInt("yes", 0), 1);
    EXPECT_EQ(Prefs().GetInt("n", 0), 12);
    EXPECT_FALSE(Prefs().GetBool("word", true));

    Prefs().SetInt("added", 1, true);
    // Reading converts only the result: the loaded entries go back in the form they came in, and
    // the new key is appended after them.
    EXPECT_EQ(StoredText(), R"({"z":"NDAwLjU=","down":2.5,"up":3.5,"yes":true,"word":"False","n":"12","added":1})");
}

TEST_F(SaveStoreTest, ADamagedValueFailsItsOwnReadAndCanBeOverwritten)
{
    // The first number is one above the largest 32-bit int, the second is the largest unsigned
    // 64-bit value, and 1e20 exceeds both. "a b!" has characters outside Base64, and "QQ=" lacks
    // one padding sign.
    RestartWithStoredText(R"({"big":2147483648,"vast":18446744073709551615,"far":1e20,"text":"a b!","pad":"QQ=",)"
                          R"("list":[1],"none":null,"good":7})");

    for (const char* key : {"big", "vast", "far", "text"})
        EXPECT_ANY_THROW(Prefs().GetInt(key, 0)) << key;
    EXPECT_ANY_THROW(Prefs().GetString("text", ""));
    EXPECT_ANY_THROW(Prefs().GetString("pad", ""));
    // An array in place of a number gives the default instead of throwing, and a null counts as an
    // absent key.
    EXPECT_EQ(Prefs().GetInt("list", 5), 5);
    EXPECT_FALSE(Prefs().HasKey("none"));
    EXPECT_TRUE(Prefs().SetFloat("text", 1.5f, true));

    // JSON has no number for NaN, and a null would read as absent, so the value has to survive the
    // restart in some other form.
    Prefs().SetFloat("nan", std::numeric_limits<float>::quiet_NaN(), true);
    Restart();
    EXPECT_EQ(Prefs().GetFloat("text", 0), 1.5f);
    EXPECT_TRUE(std::isnan(Prefs().GetFloat("nan", 0)));
    EXPECT_EQ(Prefs().GetInt("good", 0), 7);
}

TEST_F(SaveStoreTest, OnlyAChangedImportantSetWrites)
{
    RestartWithStoredText(R"({"level":4,"drift":1.25})");

    // The loaded 4 equals the new one and is still replaced, because the kind is compared too. The
    // repeated set then finds its own value and writes nothing.
    EXPECT_TRUE(Prefs().SetInt("level", 4, true)) << "a loaded integer is of another kind";
    EXPECT_FALSE(Prefs().SetInt("level", 4, true));
    // Floats that nearly agree count as equal: a step of about 0.0000005 is ignored, while one of
    // 0.00001 is written.
    EXPECT_FALSE(Prefs().SetFloat("drift", 1.2500005f, true));
    EXPECT_TRUE(Prefs().SetFloat("drift", 1.25001f, true));
    // Memory now holds 5 without a write, so the important set of 5 sees no change and storage
    // keeps 4. Importance alone does not flush pending changes.
    EXPECT_FALSE(Prefs().SetInt("level", 5, false));
    EXPECT_FALSE(Prefs().SetInt("level", 5, true));
    EXPECT_EQ(StoredText(), R"({"level":4,"drift":1.25001})");
}

TEST_F(SaveStoreTest, ChangesAfterAWriteWaitForTheNextEvenWithinOneFrame)
{
    Prefs().SetInt("a", 1, true);
    Prefs().SetInt("b", 2, true);
    // These three changes follow the last write. They are visible in memory at once, as the HasKey
    // check shows, but the restart loses them.
    Prefs().SetInt("a", 9, false);
    Prefs().SetInt("late", 3, false);
    Prefs().DeleteKey("b");
    EXPECT_FALSE(Prefs().HasKey("b"));
    Restart();
    EXPECT_EQ(StoredText(), R"({"a":1,"b":2})");

    // Deleting never writes by itself; Save() is what carries the removal to storage.
    Prefs().DeleteKey("b");
    Prefs().Save();
    EXPECT_EQ(StoredText(), R"({"a":1})");
    Prefs().DeleteAll();
    Prefs().Save();
    EXPECT_EQ(StoredText(), "{}");
    Prefs().SetInt("b", 2, true);
    EXPECT_EQ(StoredText(), R"({"b":2})");
}

TEST_F(SaveStoreTest, AnEmptyTextIsStoredAndLogged)
{
    Prefs().SetString("name", "", true);

    // The error is only logged. The key exists afterwards, so the read does not fall back to its
    // default.
    EXPECT_EQ(StoredText(), R"({"name":""})");
    EXPECT_EQ(Prefs().GetString("name", "default"), "");
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::ElementsAre("EncodeBase64: Input string is null or empty."));
}

TEST_F(SaveStoreTest, NamedContainersHaveTheirOwnPreference)
{
    // The container's name is the preference key, under which its JSON lies as plain text, apart
    // from the main store.
    Prefs()["other"].SetInt("a", 1, true);

    EXPECT_FALSE(Prefs().HasKey("a"));
    EXPECT_EQ(Preferences::GetString("other"), R"({"a":1})");
}

TEST_F(SaveStoreTest, AnUnreadableStoreStartsEmptyAndIsKept)
{
    for (const char* nothing : {"", "null"})
        RestartWithStoredText(nothing);
    EXPECT_FALSE(log.Contains("IsValidJSON"));

    // An unterminated string, an array where an object is needed, and 100,000 nested arrays, which
    // would exhaust the stack of a reader that recurses without a limit.
    const std::string texts[] = {R"({"cash":"NDAw)", "[1]", R"({"a":)" + std::string(100'000, '[')};
    for (const std::string& text : texts) {
        RestartWithStoredText(text);
        // Clearing here limits the count to the second start on the same text. Loading leaves the
        // bad text in place, and only the important set replaces it.
        log.Clear();
        Restart();
        EXPECT_EQ(log.Count("IsValidJSON catched an exception: "), 1);
        EXPECT_EQ(StoredText(), text);
        Prefs().SetInt("a", 1, true);
        EXPECT_EQ(StoredText(), R"({"a":1})");
    }

    Restart();
    // Copies are numbered from 1 in order of arrival. Each text was loaded twice, yet there is no
    // fourth copy, so an identical text is not kept again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Preferences::GetString(fmt::format("json-data-unreadable-{}", i + 1)), texts[i]);
    EXPECT_FALSE(Preferences::Has("json-data-unreadable-4"));
}

TEST_F(SaveStoreTest, TheFileOnDiskReadsBackInAnotherReader)
{
    const TemporaryFolder folder;
    // The running application still uses the old storage, so it has to quit before the storage is
    // replaced.
    Quit();
    host.storage = std::make_unique<FilePreferenceStorage>(folder.Path());
    Start();
    Prefs().SetFloat("whole", 2, false);
    Prefs().SetFloat("third", 1.0f / 3, false);
    Prefs().SetInt("count", -3, false);
    Prefs().SetBool("flag", true, false);
    Prefs().SetString("цена 💰", "Маббл \"✓\"\n", true);
    Quit();

    // Two layers of JSON: the file maps preference names to strings, and the string under
    // json-data is itself the store's document.
    const PlainJson file = PlainJson::Parse(ReadWholeFile(folder.Path() / "prefs.json").value());
    const PlainJson store = PlainJson::Parse(file["json-data"].text);
    const auto floatOf = [](const PlainJson& number) {
        float value = 0;
        std::from_chars(number.text.data(), number.text.data() + number.text.size(), value);
        return value;
    };
    EXPECT_EQ(store["whole"].kind, PlainJson::Kind::Fraction);
    EXPECT_EQ(floatOf(store["whole"]), 2);
    // Exact comparison is intended: the digits written must lead back to the very same float, even
    // for a third.
    EXPECT_EQ(floatOf(store["third"]), 1.0f / 3);
    EXPECT_EQ(store["count"].kind, PlainJson::Kind::Integer);
    EXPECT_EQ(store["count"].text, "-3");
    EXPECT_EQ(store["flag"].text, "true");
    EXPECT_EQ(DecodeBase64Plainly(store["цена 💰"].text), "Маббл \"✓\"\n");

    // The folder object dies at the end of this body, before the fixture is torn down, so the
    // application is moved to storage in memory first.
    host.storage = std::make_unique<MemoryPreferenceStorage>();
    Start();
}

TEST(PlainJson, ReadsTheStandardAndRefusesTheRest)
{
    const PlainJson good = PlainJson::Parse(R"( {"a": [1, -0.5e3, "\u00e9\ud83d\ude00/\"", true], "b": null} )");
    EXPECT_EQ(good["a"].items.at(1).kind, PlainJson::Kind::Fraction);
    EXPECT_EQ(good["a"].items.at(2).text, "é😀/\"");
    EXPECT_EQ(good["b"].kind, PlainJson::Kind::Null);
    // In order: a repeated key, a leading zero, a trailing comma, text after the value, an
    // overlong UTF-8 slash, half a surrogate pair, a raw tab and a lone minus.
    for (const char* bad : {R"({"a":1,"a":2})", "[01]", "[1,]", "{} x", "\"\xC0\xAF\"", R"("\ud800")", "\"a\tb\"", "-"})
        EXPECT_THROW(PlainJson::Parse(bad), std::runtime_error) << bad;

    EXPECT_EQ(DecodeBase64Plainly("QQ=="), "A");
    EXPECT_EQ(DecodeBase64Plainly("QUJD"), "ABC");
    for (const char* bad : {"QQ=", "Q=Q=", "QQ-="})
        EXPECT_THROW(DecodeBase64Plainly(bad), std::runtime_error) << bad;
}

} // namespace
