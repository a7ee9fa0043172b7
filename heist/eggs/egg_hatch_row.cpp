/*
 * Shows one egg's countdown and offers either to open it or to shorten the wait with an ad. Bind
 * attaches an egg and draws it, Tick redraws when the remaining seconds change, and Unbind clears
 * and hides the row. Tick also unbinds a row whose egg has gone or begun to open. Opening raises
 * Opened, which lets the owner of the rows fill the list anew.
 */
#include "heist/eggs/egg_hatch_row.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "heist/eggs/egg_definition.hpp"
#include "heist/eggs/egg_game_time.hpp"
#include "heist/eggs/placed_egg.hpp"
#include "services/ads/google_ads_service.hpp"
#include "services/shared/egg_tutorial_progress.hpp"
#include "services/text/game_localization.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

/// An ad skips the whole of any wait that is shorter than this many seconds.
constexpr std::int64_t ShortestFixedSkip = 240;

void Offer(Button* button, bool offered)
{
    SetShown(button, offered);
    SetInteractable(button, offered);
}

std::string SkipLabel(std::int64_t remainingSeconds)
{
    if (remainingSeconds < ShortestFixedSkip)
        return GameLocalization::Get("Open Now");
    // The skips that reach this line are 240, 360 or 600 seconds, so the division is exact: a wait
    // of 500 seconds reads "-4" and the minute sign.
    return fmt::format("-{} {}", EggHatchRow::SkippedSeconds(remainingSeconds) / 60, GameLocalization::Get("m"));
}

} // namespace

// A wait of 100 seconds is skipped whole, 500 loses 240, 1000 loses 360 and 3600 loses 600.
std::int64_t EggHatchRow::SkippedSeconds(std::int64_t remainingSeconds)
{
    if (remainingSeconds < 720)
        return std::min(remainingSeconds, ShortestFixedSkip);
    return remainingSeconds <= 1440 ? 360 : 600;
}

void EggHatchRow::Setup(Button* open, Button* skip, Text* skipLabel, Image* icon, Text* timer)
{
    openButton = open;
    skipTime = skip;
    skipTimeText = skipLabel;
    eggIcon = icon;
    timerText = timer;
    WireButtons();
}

void EggHatchRow::Setup(Button* open, Image* icon, Text* timer)
{
    Setup(open, skipTime, skipTimeText, icon, timer);
}

void EggHatchRow::Wake()
{
    // A row wakes when the window is first opened, which may be after the tutorial has pointed at it.
    SetTutorialFingerVisible(fingerVisible);
    WireButtons();
    GameLocalization::LanguageChanged.Subscribe(*this, &EggHatchRow::Render);
}

void EggHatchRow::WireButtons()
{
    // Both Setup and Wake wire the buttons. Without this, a row that went through both would
    // handle each click twice.
    buttonClicks.Clear();
    OnClick(openButton, buttonClicks, [this] { OpenEgg(); });
    OnClick(skipTime, buttonClicks, [this] { SkipHatchTime(); });
}

void EggHatchRow::Tick()
{
    if (!placedEgg || placedEgg->IsOpening())
        Unbind();
    else if (placedEgg->RemainingSeconds() != lastRemainingSeconds)
        Render();
}

PlacedEgg* EggHatchRow::Egg() const
{
    return placedEgg;
}

void EggHatchRow::Bind(PlacedEgg* egg)
{
    if (!egg || egg->IsOpening()) {
        Unbind();
        return;
    }
    placedEgg = egg;
    Owner().SetActive(true);
    ShowIcon(egg->Egg() ? egg->Egg()->icon : Sprite());
    Render();
}

void EggHatchRow::Unbind()
{
    placedEgg = nullptr;
    lastRemainingSeconds.reset();
    // The finger belongs to the egg, not the row, so it must not stay on for whichever egg is
    // bound next.
    SetTutorialFingerVisible(false);
    ShowIcon({});
    SetShown(timerText, false);
    Offer(openButton, false);
    Offer(skipTime, false);
    Owner().SetActive(false);
}

void EggHatchRow::ShowIcon(Sprite icon)
{
    if (!eggIcon)
        return;
    eggIcon->sprite = icon;
    eggIcon->preserveAspect = true;
    eggIcon->SetEnabled(static_cast<bool>(icon));
}

void EggHatchRow::SetTutorialFingerVisible(bool visible)
{
    fingerVisible = visible;
    SetShown(tutorialFinger, visible);
}

void EggHatchRow::Render()
{
    if (!placedEgg)
        return;
    const std::int64_t remaining = placedEgg->RemainingSeconds();
    lastRemainingSeconds = remaining;
    SetShown(timerText, remaining > 0);
    SetText(timerText, EggGameTime::FormatTime(remaining));

    Offer(openButton, remaining == 0);
    if (Text* label = openButton ? openButton->Owner().GetInChildren<Text>(Inactive::Include) : nullptr)
        label->text = GameLocalization::Get("Open");
    Offer(skipTime, CanSkip());
    SetText(skipTimeText, SkipLabel(remaining));
}

// The egg that the tutorial has chosen for the first hatch gets no skip, so the player waits it
// out.
bool EggHatchRow::CanSkip() const
{
    const IEggTutorialProgress* tutorial = IEggTutorialProgress::Current();
    return placedEgg && !placedEgg->IsReady() && !(tutorial && tutorial->IsFirstHatchEgg(placedEgg));
}

void EggHatchRow::OpenEgg()
{
    if (placedEgg && placedEgg->TryOpen()) {
        // The row is emptied before the event, because a listener may bind another egg to it at
        // once.
        Unbind();
        Opened.Raise(*this);
    } else {
        Render();
    }
}

void EggHatchRow::SkipHatchTime()
{
    if (!CanSkip())
        return;
    // Fixed at the click, so the player gets what the label promised. With 730 seconds left the
    // skip is 360; worked out after a 30-second ad, from 700, it would be only 240.
    const std::int64_t skipped = SkippedSeconds(placedEgg->RemainingSeconds());
    // The egg and the row may both go while the ad runs, hence the references and checks. The egg
    // gets its skip even if the row is gone.
    GoogleAdsService::ShowRewarded([row = Ref(*this), egg = placedEgg, skipped] {
        if (!egg || egg->IsOpening())
            return;
        // The wait is read again, so the time spent on the ad counts too.
        const std::int64_t left = std::max<std::int64_t>(egg->RemainingSeconds() - skipped, 0);
        // Following that example, 700 less 360 leaves 340 seconds from now. A skip longer than the
        // wait leaves 0, which makes the egg due at once.
        egg->SetHatchReadyTime(EggGameTime::CurrentUnixSeconds() + left);
        if (row)
            row->Render();
    });
}
