/*
 * Runs a cycle of ready, ad and cooldown. A click asks for a rewarded ad, whose callback adds the
 * points and sets the end time, and Tick then counts down to it. SetOnCooldown switches the button
 * and the state visuals together, so they cannot disagree.
 */
#include "player/speed/speed_ad_button.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "player/speed/speed_manager.hpp"
#include "services/ads/google_ads_service.hpp"
#include "services/effects/punch.hpp"
#include "services/ui/optional_parts.hpp"

void SpeedAdButton::Begin()
{
    OnClick(_adButton, *this, &SpeedAdButton::OnClicked);
    SetOnCooldown(false);
}

void SpeedAdButton::Tick()
{
    if (!isOnCooldown)
        return;
    const auto remaining = static_cast<float>(cooldownEndTime - Time::Now());
    if (remaining > 0)
        ShowRemaining(remaining);
    else
        SetOnCooldown(false);
}

void SpeedAdButton::OnClicked()
{
    if (isOnCooldown || !SpeedManager::Instance())
        return;
    // The callback can run after this button is gone, so it holds a Ref and tests it first.
    GoogleAdsService::ShowRewarded([self = Ref(*this)] {
        if (self)
            self->OnRewarded();
    });
}

void SpeedAdButton::OnRewarded()
{
    if (SpeedManager* speed = SpeedManager::Instance())
        speed->AddSpeedFree(_speedAmount);
    PlayPunch(_adButton, _punchScale, _punchDuration);
    cooldownEndTime = Time::Now() + _cooldownDuration;
    SetOnCooldown(true);
}

void SpeedAdButton::SetOnCooldown(bool value)
{
    isOnCooldown = value;
    SetInteractable(_adButton, !value);
    SetShown(_readyState, !value);
    SetShown(_cooldownState, value);
    SetShown(_timerText, value);
    ShowRemaining(value ? _cooldownDuration : 0);
}

void SpeedAdButton::ShowRemaining(float seconds)
{
    // Rounded down, so the last second of the cooldown reads 0:00 while the button is still
    // disabled.
    timer.Show(_timerText, FloorToInt(seconds));
    if (_cooldownFillImage)
        _cooldownFillImage->fillAmount = InverseLerp(0, _cooldownDuration, seconds);
}
