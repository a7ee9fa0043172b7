#include "engine/audio/audio_source.hpp"
#include "engine/ui/text.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/language_selection_button.hpp"
#include "services/text/localization_text.hpp"
#include "tests/support/journey_test.hpp"

#include <regex>

using Settings = JourneyByEitherControls;

TEST_P(Settings, SwitchesThroughEveryLanguageAndKeepsTheLast)
{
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
    ASSERT_TRUE(music.clip);
    game->Click("MusicButton");
    EXPECT_TRUE(music.IsMuted());
    game->Click("SettingsClose");
    game->Wait(0.4);
    EXPECT_FALSE(Scene::FindByName("SettingsWindow"));

    game->Restart();
    game->Wait(0.2);
    game->Click("SettingsButton");
    game->Wait(0.4);
    EXPECT_TRUE(IsShowing("Налаштування"));
}

INSTANTIATE_TEST_SUITE_P(, Settings, BothControls(), ControlsName);

TEST_F(JourneyTest, EveryLabelOfTheSceneIsTranslated)
{
    const std::regex word("[A-Za-z]{2,}");
    GameLocalization::SetLanguage(GameLanguage::Russian);
    int labels = 0;
    for (const LocalizationText* label : Scene::FindAll<LocalizationText>(Inactive::Include)) {
        const std::string& english = label->EnglishVersion();
        if (!std::regex_search(english, word) || english == "Mubble Heist")
            continue;
        ++labels;
        EXPECT_NE(GameLocalization::Get(english), english) << label->Owner().Path() << ": " << english;
    }
    EXPECT_GT(labels, 50);
}
