#pragma once

#include "engine/core/component.hpp"
#include "services/text/game_language.hpp"

#include <array>
#include <string_view>

class Button;

/// Makes the button on its object choose a language. The scene needs no wiring: buttons are found by their names.
class LanguageSelectionButton : public Component {
public:
    /// In the order of GameLanguage.
    static constexpr std::array<std::string_view, GameLanguageCount> ButtonNames = {
        "En_Button", "Ru_Button", "Deu_Button", "Esp_Button", "Tr_Button", "Vie_Button", "Fra_Button", "Ukr_Button"};

    /// Configures every button of the scene, active or not, that has one of those names.
    static void BindAll();

    /// May be repeated: the button keeps exactly one handler.
    void Configure(GameLanguage value);

private:
    Ref<Button> button;
    GameLanguage language = GameLanguage::English;
};
