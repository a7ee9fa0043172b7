/*
 * Keeps the player's yes or no to ads in the preferences and shows a dialog to get it. The form
 * opens at start only while no valid answer is saved; asked for directly, it opens regardless and
 * overwrites the old answer. Both paths report no error through the completion.
 */
#include "services/ads/local_consent.hpp"

#include "engine/platform/preferences.hpp"
#include "services/ui/windows.hpp"

namespace {

constexpr int Unanswered = -1;

int SavedAnswer()
{
    const int answer = Preferences::GetInt(LocalConsent::AnswerKey, Unanswered);
    // A stored number other than 0 or 1 counts as no answer: 2 becomes -1, and the player is asked
    // again.
    return answer == 0 || answer == 1 ? answer : Unanswered;
}

} // namespace

void LocalConsent::LoadAndShowFormIfRequired(Completion dismissed)
{
    if (SavedAnswer() == Unanswered)
        ShowPrivacyOptionsForm(std::move(dismissed));
    else
        dismissed(std::nullopt);
}

void LocalConsent::ShowPrivacyOptionsForm(Completion dismissed)
{
    Object& screen = UI::AddScreen("ConsentDialog", UI::SystemDialogOrder);
    screen.MakePersistent();
    const UI::WindowStyle style{.title = "Before you play", .icon = "video", .closeName = "", .isMenu = false};
    Object& body = UI::AddWindow(UI::AddDimmer(screen, "Dimmer"), "Window", UI::Sized({1000, 600}), style).body;
    UI::AddLabel(body, "Question", UI::Inset({.left = 24, .right = 24, .top = 8, .bottom = 148}),
                 "Allow ads? They only appear when you ask for a bonus, and the whole game can be played without them.",
                 {.size = 44, .wrap = true});

    const auto addAnswer = [&](std::string name, Vec2 corner, const UI::ButtonStyle& look, int answer) {
        Button& button = UI::AddButton(body, std::move(name), UI::Pinned(corner, {}, {454, 120}), look).button;
        // The answer is saved before dismissed runs, because the ads service then reads
        // CanRequestAds. Both buttons hold a copy of the completion.
        button.Clicked.Subscribe(screen, [&screen, answer, dismissed] {
            Preferences::SetInt(AnswerKey, answer);
            screen.SetActive(false);
            screen.Destroy();
            dismissed(std::nullopt);
        });
    };
    addAnswer("ConsentDecline", Anchor::BottomLeft, {.color = Palette::Blue, .icon = "close", .label = "No, thanks"},
              0);
    addAnswer("ConsentAccept", Anchor::BottomRight, {.icon = "check", .label = "Allow"}, 1);
}

bool LocalConsent::CanRequestAds() const
{
    // Unanswered is -1, so it refuses just as 0 does.
    return SavedAnswer() == 1;
}
