#pragma once

#include "engine/core/component.hpp"
#include "player/speed/countdown_label.hpp"

class Button;
class Image;

/// Gives a few speed points for a rewarded ad, and then cools down. The cooldown is not saved.
class SpeedAdButton : public Component {
public:
    int _speedAmount = 1;
    /// Seconds of game time.
    float _cooldownDuration = 300;
    Ref<Button> _adButton;
    Ref<Text> _timerText;
    /// Filled to the share of the cooldown that is left.
    Ref<Image> _cooldownFillImage;
    Ref<Object> _readyState;
    Ref<Object> _cooldownState;
    float _punchScale = 0.15f;
    float _punchDuration = 0.2f;

private:
    void Begin() override;
    void Tick() override;

    void OnClicked();
    void OnRewarded();
    void SetOnCooldown(bool value);
    void ShowRemaining(float seconds);

    double cooldownEndTime = 0;
    bool isOnCooldown = false;
    CountdownLabel timer;
};
