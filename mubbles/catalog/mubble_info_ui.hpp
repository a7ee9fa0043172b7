#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

class Text;
struct MubbleData;

/// The label over a pickup: name, rarity, income and the seconds left. Each of the four is optional.
class MubbleInfoUI : public Component {
public:
    Ref<Text> timerText;
    Ref<Text> nameText;
    Ref<Text> rarityText;
    Ref<Text> incomeText;
    bool colorizeRarityText = true;
    bool colorizeNameText = false;
    /// Seconds left at which the timer starts to warn.
    float warningThreshold = 10;
    Color warningColor = Colors::Red;
    bool pulseOnWarning = true;
    /// Radians a second.
    float pulseSpeed = 3;

    /// Without a kind the label hides.
    void Initialize(const MubbleData* data, float despawnTime);
    void UpdateTimer(float remainingTime);
    /// Ends the warning.
    void Reset();

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void ShowTimer();
    void HideTimer();

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled.Clear(); }

    void DrawTranslatedTexts();

    const MubbleData* currentData = nullptr;
    Color originalTimerColor;
    bool isWarning = false;
    float lastRemainingTime = 0;
    /// The number on the timer; -1 has it drawn anew.
    int shownSeconds = -1;
    Subscriptions whileEnabled;
};
