/*
 * Finds the scene's language buttons by name and gives each a component whose click handler passes
 * its language to the text service, which saves and announces it.
 */
#include "services/text/language_selection_button.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "services/text/game_localization.hpp"

void LanguageSelectionButton::BindAll()
{
    for (Button* candidate : Scene::FindAll<Button>(Inactive::Include)) {
        Object& object = candidate->Owner();
        // The position in the list is the language's number: "Deu_Button" is at 2, German.
        if (const auto name = std::ranges::find(ButtonNames, object.Name()); name != ButtonNames.end())
            object.GetOrAdd<LanguageSelectionButton>().Configure(static_cast<GameLanguage>(name - ButtonNames.begin()));
    }
}

void LanguageSelectionButton::Configure(GameLanguage value)
{
    language = value;
    if (!button)
        button = Owner().Get<Button>();
    // Comes before subscribing, or each newly loaded scene could add another handler.
    button->Clicked.Unsubscribe(*this);
    button->Clicked.Subscribe(*this, [this] { GameLocalization::SetLanguage(language); });
}
