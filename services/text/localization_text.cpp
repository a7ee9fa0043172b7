/*
 * Redraws a label through the text service when it is enabled, when the language changes while it
 * is enabled, and when its texts are set.
 */
#include "services/text/localization_text.hpp"

#include "engine/ui/text.hpp"
#include "services/text/game_localization.hpp"

void LocalizationText::Setup(std::string englishVersion, std::string russianVersion)
{
    _enVersion = std::move(englishVersion);
    ruVersion = std::move(russianVersion);
    knowsRussianVersion = true;
    Refresh();
}

void LocalizationText::Wake()
{
    const Text* label = Owner().Get<Text>();
    // The exchange marks the version as known even without a label, so a later wake takes nothing.
    if (!std::exchange(knowsRussianVersion, true) && label)
        ruVersion = label->text;
}

void LocalizationText::OnEnabled()
{
    GameLocalization::LanguageChanged.Subscribe(*this, &LocalizationText::Refresh);
    // Catches up with any change made while this was not subscribed.
    Refresh();
}

void LocalizationText::OnDisabled()
{
    GameLocalization::LanguageChanged.Unsubscribe(*this);
}

void LocalizationText::Refresh()
{
    if (Text* label = Owner().Get<Text>())
        label->text = GameLocalization::Get(_enVersion, ruVersion);
}
