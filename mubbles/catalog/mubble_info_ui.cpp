/*
 * Fills the label over a pickup and keeps its countdown current. Initialize and a change of
 * language both redraw through DrawTranslatedTexts, which ends in UpdateTimer. The last time
 * passed in is kept so that such a redraw can show it again.
 */
#include "mubbles/catalog/mubble_info_ui.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "services/text/game_localization.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

void MubbleInfoUI::Initialize(const MubbleData* data, float despawnTime)
{
    currentData = data;
    Owner().SetActive(data != nullptr);
    if (!data)
        return;
    Reset();
    SetText(nameText, data->mubbleName);
    if (nameText && colorizeNameText)
        nameText->color = data->GetRarityColor();
    if (rarityText && colorizeRarityText)
        rarityText->color = data->GetRarityColor();
    lastRemainingTime = despawnTime;
    DrawTranslatedTexts();
}

void MubbleInfoUI::UpdateTimer(float remainingTime)
{
    Text* timer = timerText;
    if (!timer)
        return;
    lastRemainingTime = remainingTime;
    // Rounded up, so 9.2 shows as 10 and 0 appears only when the time is out. The text is rebuilt
    // only when this number changes.
    if (const int seconds = CeilToInt(std::max(0.0f, remainingTime)); seconds != shownSeconds) {
        shownSeconds = seconds;
        timer->text = std::to_string(seconds) + GameLocalization::Get("s");
    }

    // Once on, the warning stays even if the time is raised, until Reset.
    isWarning = isWarning || remainingTime <= warningThreshold;
    if (isWarning) {
        // Maps the sine's -1 to 1 onto 0 to 1, from the timer's own colour to the warning colour.
        const auto pulse = static_cast<float>((std::sin(Time::Now() * pulseSpeed) + 1) / 2);
        timer->color = pulseOnWarning ? Lerp(originalTimerColor, warningColor, pulse) : warningColor;
    }
}

void MubbleInfoUI::Reset()
{
    if (isWarning && timerText)
        timerText->color = originalTimerColor;
    isWarning = false;
}

void MubbleInfoUI::ShowTimer()
{
    SetShown(timerText, true);
}

void MubbleInfoUI::HideTimer()
{
    SetShown(timerText, false);
}

void MubbleInfoUI::Wake()
{
    if (timerText)
        originalTimerColor = timerText->color;
}

void MubbleInfoUI::OnEnabled()
{
    GameLocalization::LanguageChanged.Subscribe(whileEnabled, [this] { DrawTranslatedTexts(); });
}

void MubbleInfoUI::DrawTranslatedTexts()
{
    if (!currentData)
        return;
    SetText(rarityText, currentData->GetRarityName());
    SetText(incomeText, NumberFormatter::MoneyPerSecond(currentData->income));
    // The seconds shown are never below 0, so -1 makes UpdateTimer rebuild the text, whose unit is
    // translated too.
    shownSeconds = -1;
    UpdateTimer(lastRemainingTime);
}
