/*
 * Checks the translation tables row by row and the functions that turn them into text: lookup,
 * composed names, durations, placeholders and shortened numbers. Most of it works by setting the
 * current language and comparing literal results, and a check made before any SetLanguage relies
 * on a run starting in English. Restart begins a new run on the same save, which tells a saved
 * language from the device's own. Labels and language buttons are tried in a loaded scene.
 */
#include "engine/core/assets.hpp"
#include "engine/core/instantiate.hpp"
#include "services/text/blanks.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/localization_text.hpp"
#include "services/text/number_formatter.hpp"
#include "services/text/translation_table.hpp"
#include "services/ui/widgets.hpp"
#include "tests/support/services_test.hpp"

using enum GameLanguage;
using namespace GameLocalization;

namespace {

class LocalizationTest : public ServicesTest {};

/// The placeholders and markup tags of a text, sorted.
std::vector<std::string> MarksIn(const std::string& text)
{
    std::vector<std::string> marks;
    // A mark is cut from its opening bracket up to, but without, the closing one, so "{0} <b>"
    // gives "{0" and "<b". With no closing bracket the count is larger than what remains, and
    // substr takes the rest of the text.
    for (auto open = text.find_first_of("{<"); open != std::string::npos; open = text.find_first_of("{<", open + 1))
        marks.push_back(text.substr(open, text.find_first_of("}>", open) - open));
    // Sorted, the marks may stand in another order in a translation, while a lost, added or
    // doubled one still makes a difference.
    std::ranges::sort(marks);
    return marks;
}

} // namespace

TEST_F(LocalizationTest, EveryRowIsWholeAndDrawable)
{
    TranslationTable main;
    main.Load(TranslationTable::MainAsset);
    // The exact number makes a row that is added or dropped fail here, so it has to change along
    // with the main table.
    EXPECT_EQ(main.AllRows().size(), 151u);

    const TranslationTable all = TranslationTable::LoadAll();
    for (const auto& [key, row] : all.AllRows()) {
        SCOPED_TRACE(key);
        for (const std::string& text : row.texts) {
            EXPECT_FALSE(IsBlank(text));
            EXPECT_EQ(MarksIn(text), MarksIn(key)) << text;
            EXPECT_EQ(Text::MissingGlyphs(text), "") << text;
        }
    }

    SetLanguage(Ukrainian);
    for (const auto& [key, row] : all.AllRows())
        EXPECT_EQ(Get(key), row.In(Ukrainian)) << "a rule for counts hides the row " << key;
}

TEST_F(LocalizationTest, NoSceneFileContradictsAnother)
{
    const TranslationTable all = TranslationTable::LoadAll();
    for (const std::string& asset : Assets::NamesIn(TranslationTable::SceneFolder)) {
        TranslationTable file;
        file.Load(asset);
        // A key has one set of texts in the merged table, so a file that differs from it was
        // overruled by another. The same texts in two files pass. The dereference relies on
        // LoadAll having taken in every file of the folder.
        for (const auto& [key, row] : file.AllRows())
            EXPECT_EQ(row.texts, all.Find(key)->texts) << asset << " translates a second time: " << key;
    }
}

TEST_F(LocalizationTest, TranslatesRowsAndCounts)
{
    // An unknown key, an empty one and a blank one come back as they are. "+5 Speed" is translated
    // and "5 Speed" is not, so the sign matters. In "3 ODD EGGS" the unknown word stays and the
    // last one changes, and "Win 1 Lucky Block" loses its 1 in German.
    const std::tuple<GameLanguage, const char*, const char*> cases[] = {
        {English, "Cosmic rarity", "Cosmic"},
        {French, "Enequip", "Retirer"},
        {German, "No such row", "No such row"},
        {German, "", ""},
        {German, " ", " "},
        {German, "1.5K recommended", "1.5K empfohlen"},
        {German, "80 sec", "80 Sek."},
        {German, "+5 Speed", "+5 Tempo"},
        {German, "5 Speed", "5 Speed"},
        {Russian, "3 EGGS", "3 ЯИЦ"},
        {Russian, "3 ODD EGGS", "3 ODD ЯИЦ"},
        {Russian, " 1 EGG", " 1 EGG"},
        {German, "2 Lucky Blocks", "2 Glücksblöcke"},
        {German, "Win 1 Lucky Block", "Win Glücksblock"},
    };
    for (const auto& [language, key, expected] : cases) {
        SetLanguage(language);
        EXPECT_EQ(Get(key), expected);
    }
}

TEST_F(LocalizationTest, ComposesNamesAndFormats)
{
    EXPECT_EQ(GetDisplayName("Rare Forest Egg 2", "Лесное"), "Rare Forest Egg 2");
    // Minutes below zero are left out, so -1 and 5 read as the seconds alone.
    EXPECT_EQ(FormatDuration(-1, 5), "5 s");

    SetLanguage(German);
    // The name is taken apart and put together in German order: rarity, place and number become
    // "Ei: Wald, Selten 2". The double space in the next name does no harm, whereas "Golden  Lion"
    // keeps both of its spaces.
    EXPECT_EQ(GetDisplayName("Rare Forest Egg 2"), "Ei: Wald, Selten 2");
    EXPECT_EQ(GetDisplayName("Epic  Titan Temple Egg"), "Ei: Titanentempel, Episch");
    EXPECT_EQ(GetDisplayName("Common Egg"), "Ei: Gewöhnlich");
    EXPECT_EQ(GetDisplayName("Mubble Egg"), "Mubble-Ei");
    EXPECT_EQ(GetDisplayName("Golden  Lion", "Лев"), "Golden  Löwe");
    // This number is 2 to the power of 32, one more than 32 bits hold, and must come through digit
    // for digit.
    EXPECT_EQ(GetDisplayName("Lake Egg 4294967296"), "See Ei 4294967296");
    // An argument is not searched again: the "{0}" put in for {1} stays as text and does not
    // become 1.
    EXPECT_EQ(Format("Level {0} > Level {1}", 1, "{0}"), "Stufe 1 > Stufe {0}");
    EXPECT_EQ(FillPlaceholders("{1}{0}{2}{", {"a", "b"}), "ba{2}{");

    SetLanguage(Russian);
    // In Russian the name given as the second argument wins over the one in the table, unless it
    // is blank.
    EXPECT_EQ(GetDisplayName("Lion", "Царь"), "Царь");
    EXPECT_EQ(GetDisplayName("Lion", " "), "Лев");
    EXPECT_EQ(FormatDuration(2, 5), "2 мин 5 сек");
}

TEST_F(LocalizationTest, ChoosesTheSavedLanguageThenTheDevices)
{
    // Each restart must take the device's code afresh. If the language found in one round were
    // saved, the next round would keep it.
    for (const auto& [code, expected] : {std::pair{"pl", English}, {"vi", Vietnamese}, {"uk", Ukrainian}}) {
        host.facts.language = code;
        Restart();
        EXPECT_EQ(Current(), expected);
    }
    // The device still reports "uk", so Spanish can only come from the save.
    SetLanguage(Spanish);
    Restart();
    EXPECT_EQ(Current(), Spanish);

    Preferences::SetInt(LanguageSaveKey, 9);
    Restart();
    EXPECT_EQ(Current(), English);
}

TEST_F(LocalizationTest, TellsTheSdkAlwaysAndListenersOnlyOfAChange)
{
    Subscriptions listener;
    int changes = 0;
    LanguageChanged.Subscribe(listener, [&] { ++changes; });
    SetLanguage(French);
    // The SDK is moved to Hindi directly, so the second call for French changes nothing in the
    // game but must still set the SDK right. The listener therefore counts 1, not 2.
    TovaskSDK::Language().SetCurrent(LanguageType::Hindi);
    SetLanguage(French);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TovaskSDK::Language().Current(), LanguageType::French);
    SetLanguage(Vietnamese);
    EXPECT_EQ(TovaskSDK::Language().Current(), LanguageType::English);
}

TEST_F(LocalizationTest, LabelsFollowButtonsThatAreBoundByName)
{
    Ref<Text> label;
    Ref<Button> russian, german, misspelt;
    LoadScene([&] {
        Object& screen = UI::AddScreen("Screen");
        label = UI::AddLabel(screen, "Label", UI::Fill(), "Shop");
        label->text = "Лавка";
        russian = UI::AddButton(screen, "Ru_Button", UI::Fill(), {}).button;
        german = UI::AddButton(screen, "Deu_Button", UI::Fill(), {}).button;
        misspelt = UI::AddButton(screen, "fra_button", UI::Fill(), {}).button;
        russian->Owner().SetActive(false);
    });
    misspelt->Click();
    EXPECT_EQ(Current(), English);
    german->Click();
    const Text& copy = Instantiate(*label, label->Owner().Parent());

    // The inactive label misses the change to Russian and keeps "Shop", while its active copy
    // follows at once. Waking the label brings it up to date.
    label->Owner().SetActive(false);
    russian->Owner().SetActive(true);
    russian->Click();
    EXPECT_EQ(copy.text, "Лавка");
    EXPECT_EQ(label->text, "Shop");
    label->Owner().SetActive(true);
    EXPECT_EQ(label->text, "Лавка");
}

TEST_F(LocalizationTest, ShortensNumbers)
{
    // The suffix is settled before rounding: 999999 is 999.999 thousands, which rounds to 1000K
    // and not to 1M. At 1e24 the number grows in front of the last suffix, and a negative number
    // is not shortened.
    const std::pair<double, const char*> cases[] = {
        {999.4, "999"},   {999.6, "1000"}, {1500, "1.5K"}, {999999, "1000K"}, {1e6, "1M"},     {1005e6, "1.01B"},
        {2.5e12, "2.5T"}, {1e15, "1q"},    {1e18, "1Q"},   {1e24, "1000s"},   {-1500, "-1500"}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(NumberFormatter::Format(number), expected);
    EXPECT_EQ(NumberFormatter::Format((1 << 24) + 1, "/"), "16.78M/");
    SetLanguage(Turkish);
    EXPECT_EQ(NumberFormatter::MoneyPerSecond(2500), "$2.5K/sn");
}
