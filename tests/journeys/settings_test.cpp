/*
 * Changes the language in the settings window and in the world, and checks that shown texts
 * follow, fit and are remembered. The window is worked by clicks under both controls; the other
 * two tests call SetLanguage directly, one to look for labels without a Russian text, the other to
 * see that a prompt already showing changes in full.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/ui/text.hpp"
#include "heist/camps/egg_pickup.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/egg_pen.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "mubbles/base/base_slot.hpp"
#include "mubbles/base/player_base.hpp"
#include "mubbles/catalog/mubble_pickup.hpp"
#include "scene/mubbles/mubble_content.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/language_selection_button.hpp"
#include "services/text/localization_text.hpp"
#include "tests/support/journey_test.hpp"

#include <fmt/format.h>

#include <regex>

namespace {

/// What the prompts that float in the world say, in the order of their labels.
std::vector<std::string> PromptTexts()
{
    // The path goes in with the text, so two prompts with equal words are still told apart.
    std::vector<std::string> texts;
    for (const Text* label : ShownLabels()) {
        const std::string path = label->Owner().Path();
        // Matched from the start of the path, so "InteractionPanel/" does not also catch
        // "PickUpInteractionPanel/" and a label is listed once at most.
        for (const char* prompt : {"InteractionPanel/", "PickUpInteractionPanel/", "PetSellInteractionPrompts/"}) {
            if (path.starts_with(prompt))
                texts.push_back(path + ": " + label->text);
        }
    }
    return texts;
}

} // namespace

using Settings = JourneyByEitherControls;

TEST_P(Settings, SwitchesThroughEveryLanguageAndKeepsTheLast)
{
    // In the order of the language numbers and of ButtonNames, as one index serves for all three.
    const char* titles[] = {"Settings", "Настройки", "Einstellungen", "Ajustes",
                            "Ayarlar",  "Cài đặt",   "Paramètres",    "Налаштування"};
    game->Click("SettingsButton");
    game->Wait(0.4);
    for (int language = 0; language < GameLanguageCount; ++language) {
        game->Click(LanguageSelectionButton::ButtonNames[language]);
        EXPECT_TRUE(IsShowing(titles[language])) << titles[language];
        for (const Text* label : GameDriver::Named("SettingsWindow").GetAllInChildren<Text>())
            EXPECT_FALSE(label->Overflows()) << label->text;
    }

    const AudioSource& music = *Scene::Find<AudioSource>();
    // Muting a source without a clip would prove nothing.
    ASSERT_TRUE(music.clip);
    game->Click("MusicButton");
    EXPECT_TRUE(music.IsMuted());
    game->Click("SettingsClose");
    game->Wait(0.4);
    EXPECT_FALSE(Scene::FindByName("SettingsWindow"));

    // The restart closes the windows, so the title has to be built anew from the saved language,
    // the last one clicked above.
    game->Restart();
    game->Wait(0.2);
    game->Click("SettingsButton");
    game->Wait(0.4);
    EXPECT_TRUE(IsShowing("Налаштування"));
}

INSTANTIATE_TEST_SUITE_P(, Settings, BothControls(), ControlsName);

TEST_F(JourneyTest, EveryLabelOfTheSceneIsTranslated)
{
    // Two Latin letters in a row make a word. Labels such as "$400" or "x2" have none and need no
    // translation.
    const std::regex word("[A-Za-z]{2,}");
    GameLocalization::SetLanguage(GameLanguage::Russian);
    int labels = 0;
    // Includes inactive labels, which covers windows that are closed.
    for (const LocalizationText* label : Scene::FindAll<LocalizationText>(Inactive::Include)) {
        const std::string& english = label->EnglishVersion();
        if (!std::regex_search(english, word) || english == "Mubble Heist")
            continue;
        ++labels;
        EXPECT_NE(GameLocalization::Get(english), english) << label->Owner().Path() << ": " << english;
    }
    EXPECT_GT(labels, 50);
}

TEST_F(JourneyTest, APromptThatIsUpTakesANewLanguageWhole)
{
    // Each readies one kind of thing that the player holds a prompt at, and says where to stand.
    const std::pair<const char*, std::function<Vec3()>> places[] = {
        {"an egg on a camp",
         [] { return GameDriver::Named("ForestCamp").GetInChildren<EggPickup>()->Owner().Position(); }},
        {"an egg in the pen",
         [] {
             // The egg was ready one second ago, so its prompt is the one for a grown egg and no
             // countdown changes the text between two readings.
             EggPen& pen = *Scene::Find<EggPen>();
             const EggDefinition* kind = GameDriver::Named("ForestCamp").GetInChildren<EggPickup>()->Egg();
             PlacedEgg& egg = PlacedEgg::Create(&pen, *pen.placedEggRoot, pen.PlacementCenter(), kind, PetArea::Forest,
                                                {}, EggGameTime::CurrentUnixSeconds() - 1, 0.5f);
             pen.RegisterPlacedEgg(egg);
             return egg.Owner().Position();
         }},
        {"a Mubble in the base",
         [] {
             BaseSlot& slot = *Scene::Find<PlayerBase>()->GetFreeSlot();
             slot.SetMubble(&MubbleCatalog().allMubbles.front(), 0, 1);
             return slot.Owner().Position();
         }},
        {"a Mubble in the lane",
         [this] {
             const MubblePickup* pickup = nullptr;
             // If no Mubble comes within 30 seconds, the failure is recorded and the origin
             // returned, so that no null pointer is followed.
             EXPECT_TRUE(game->WaitUntil(
                 [&] {
                     pickup = Scene::Find<MubblePickup>();
                     return pickup != nullptr;
                 },
                 30));
             return pickup ? pickup->Owner().Position() : Vec3();
         }},
        {"the pet sale", [] { return GameDriver::Named("SellShop/BasicZoneYellow").Position(); }},
    };
    // Taken before the first teleport; standing here again is what makes the prompts go down.
    const Vec3 away = GameDriver::Player().Position();
    for (const auto& [what, ready] : places) {
        // Called just before its turn, as it may create the thing and not merely look it up.
        const Vec3 place = ready();
        game->Teleport(place);
        game->Wait(0.6);
        // Each language differs from the one before it. English comes last, so the next place
        // starts with a change as well.
        for (const GameLanguage language : {GameLanguage::French, GameLanguage::Russian, GameLanguage::English}) {
            SCOPED_TRACE(fmt::format("{}, {}", what, LanguageSelectionButton::ButtonNames[static_cast<int>(language)]));
            const auto before = PromptTexts();
            ASSERT_FALSE(before.empty());
            GameLocalization::SetLanguage(language);
            // Read without a step in between: the prompt must have changed by the time SetLanguage
            // returns.
            const auto switched = PromptTexts();
            EXPECT_NE(switched, before);

            // Going away and coming back builds the prompt anew in the new language. A part that
            // the switch had left in the old one would differ here.
            game->Teleport(away);
            game->Wait(0.6);
            game->Teleport(place);
            game->Wait(0.6);
            EXPECT_EQ(switched, PromptTexts()) << "as it reads when it comes up anew";
        }
        game->Teleport(away);
        game->Wait(0.6);
    }
}
