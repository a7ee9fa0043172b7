/*
 * Keeps the points, the speed derived from them, and the timed offers. Wake loads the points, and
 * Begin finds the player and connects the buttons. Later changes to the points go through
 * SetSpeedPoints, which saves them, recomputes the speed, tells the listeners and updates the
 * player and the label. Tick refreshes the boost and lets the guard offer lapse. Both offers pay
 * out in the callback of a rewarded ad, which may come well after the click.
 */
#include "player/speed/speed_manager.hpp"

#include "engine/core/number_text.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "player/character/third_person_controller.hpp"
#include "player/economy/cash_manager.hpp"
#include "player/speed/guard_speed_reward.hpp"
#include "player/speed/speed_price_calculator.hpp"
#include "services/ads/google_ads_service.hpp"
#include "services/analytics/game_analytics.hpp"
#include "services/effects/punch.hpp"
#include "services/shared/saved.hpp"
#include "services/text/number_formatter.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

double LoadSpeedPoints()
{
    // The double key wins. The integer key is a fallback for when the text does not parse as a
    // number.
    if (const auto points = NumberText::ParseDouble(Saved::String(SpeedManager::DoubleSaveKey)))
        return *points;
    return Saved::Int(SpeedManager::SaveKey, ToInt(SpeedManager::StartingSpeedPoints));
}

void SetOffered(Button* button, bool isOffered)
{
    SetInteractable(button, isOffered);
    SetShown(button, isOffered);
}

} // namespace

float SpeedManager::GetActualSpeedForPoints(double speedPoints)
{
    const SpeedManager* manager = Instance();
    return GetActualSpeedForPoints(speedPoints, manager ? manager->_startingActualSpeed : DefaultStartingActualSpeed);
}

float SpeedManager::GetActualSpeedForPoints(double speedPoints, float startingActualSpeed)
{
    if (speedPoints <= 0)
        return 0;
    // A power law with a small exponent, so speed grows far more slowly than points. With the
    // default starting speed, 20 points give 2.86, 40 give about 3.24 and 2,000 about 6.64.
    const double growth = std::pow(speedPoints / ReferenceSpeedPoints, static_cast<double>(SpeedExponent));
    const double speed = std::max(0.0f, startingActualSpeed) * growth;
    // Capped while still a double, because converting a value beyond the range of float is
    // undefined.
    return static_cast<float>(std::min<double>(speed, std::numeric_limits<float>::max()));
}

double SpeedManager::SanitizeSpeedPoints(double value)
{
    // NaN needs its own test, since its comparisons are all false and clamp would pass it through.
    // Infinity becomes the largest finite double.
    return std::isnan(value) ? StartingSpeedPoints
                             : std::clamp(value, StartingSpeedPoints, std::numeric_limits<double>::max());
}

double SpeedManager::PointsOrStarting()
{
    const SpeedManager* manager = Instance();
    return manager ? manager->currentSpeedPoints : StartingSpeedPoints;
}

void SpeedManager::Wake()
{
    if (!ClaimInstance())
        return;
    // Must precede the conversion below, which reads the starting speed back through Instance().
    // For the same reason the instance is claimed first.
    _startingActualSpeed = std::max(0.01f, _startingActualSpeed);
    currentSpeedPoints = SanitizeSpeedPoints(LoadSpeedPoints());
    currentActualSpeed = GetActualSpeedForPoints(currentSpeedPoints);
    SetText(_speedDisplayText, NumberFormatter::Format(currentSpeedPoints));
    RefreshBoost();
    HideGuardSpeedRewardOffer();
}

void SpeedManager::Begin()
{
    SetPlayerController(_playerController ? _playerController.Get() : Scene::Find<ThirdPersonController>());
    OnClick(_slowModeToggleButton, *this, &SpeedManager::ToggleSlowMode);
    OnClick(_temporaryTrainingBoostButton, *this, &SpeedManager::OnTemporaryTrainingBoostButtonClicked);
    OnClick(_guardSpeedRewardButton, *this, &SpeedManager::OnGuardSpeedRewardButtonClicked);
    RefreshSlowModeVisuals();
    RefreshBoost();
}

void SpeedManager::Tick()
{
    RefreshBoost();
    // The reward is tested too, so that the button is not hidden anew every frame while nothing is
    // on offer.
    if (guardOffer.reward > 0 && Time::RealNow() >= guardOffer.endTime)
        HideGuardSpeedRewardOffer();
}

bool SpeedManager::TryAddSpeed(int amount)
{
    CashManager* wallet = CashManager::Instance();
    // The price is taken at the points held before the purchase. If the payment fails, the points
    // stay unchanged.
    if (!wallet || !wallet->TrySpend(SpeedPriceCalculator::GetTotalPrice(currentSpeedPoints, amount)))
        return false;
    AddSpeedFree(amount);
    return true;
}

void SpeedManager::AddSpeedFree(double amount)
{
    GainSpeedPoints(amount);
    // Reported after the gain, so analytics receives the new total and not the amount added.
    GameAnalytics::ReportSpeedUpgrade(currentSpeedPoints);
}

void SpeedManager::AddSpeedPoints(double amount)
{
    if (amount > 0)
        GainSpeedPoints(amount);
}

void SpeedManager::ResetSpeed()
{
    SetSpeedPoints(StartingSpeedPoints);
}

void SpeedManager::GainSpeedPoints(double amount)
{
    SetSpeedPoints(currentSpeedPoints + amount);
    PlayPunch(_speedDisplayText, _punchScale, _punchDuration);
}

void SpeedManager::SetSpeedPoints(double value)
{
    currentSpeedPoints = SanitizeSpeedPoints(value);
    Saved::SetDouble(DoubleSaveKey, currentSpeedPoints, true);
    currentActualSpeed = GetActualSpeedForPoints(currentSpeedPoints);
    // Listeners run when the points and ActualSpeed() are already new, but before the player's
    // controller and the label have been updated.
    OnSpeedChanged.Raise(currentSpeedPoints);
    ApplySpeedToController();
    SetText(_speedDisplayText, NumberFormatter::Format(currentSpeedPoints));
}

void SpeedManager::SetPlayerController(ThirdPersonController* controller)
{
    _playerController = controller;
    ApplySpeedToController();
}

void SpeedManager::ApplySpeedToController()
{
    // The smaller value is taken so that slow mode cannot speed anyone up: an actual speed of 5
    // stays 5 under a limit of 7.
    if (_playerController)
        _playerController->SetMoveSpeed(isSlowMode ? std::min(currentActualSpeed, _slowModeSpeed) : currentActualSpeed);
}

void SpeedManager::ToggleSlowMode()
{
    // Slow mode can be left at any speed, but entered only when the actual speed exceeds the slow
    // one.
    isSlowMode = !isSlowMode && IsSlowModeAvailable();
    // Otherwise both modes give the same speed, and there is nothing to pass on.
    if (IsSlowModeAvailable())
        ApplySpeedToController();
    RefreshSlowModeVisuals();
}

void SpeedManager::RefreshSlowModeVisuals()
{
    SetShown(_slowModeOffVisual, !isSlowMode);
    SetShown(_slowModeOnVisual, isSlowMode);
}

bool SpeedManager::IsTemporaryTrainingBoostActive() const
{
    return Time::RealNow() < temporaryTrainingBoostEndTime;
}

bool SpeedManager::IsPlayerOnTreadmill() const
{
    const ThirdPersonController* player =
        _playerController ? _playerController.Get() : ThirdPersonController::Instance();
    return player && player->IsLockedOnTreadmill();
}

void SpeedManager::OnTemporaryTrainingBoostButtonClicked()
{
    // Checked again at the click, as the player may have left the treadmill since the last
    // refresh.
    if (!IsBoostOnOffer()) {
        RefreshBoost();
        return;
    }
    GoogleAdsService::ShowRewarded([self = Ref(*this)] {
        if (!self)
            return;
        // Counted from the ad's callback, not from the click, so watching the ad uses up none of
        // the boost.
        self->temporaryTrainingBoostEndTime = Time::RealNow() + std::max(0.0f, self->_temporaryTrainingBoostDuration);
        self->RefreshBoost();
    });
}

void SpeedManager::RefreshBoost()
{
    SetOffered(_temporaryTrainingBoostButton, IsBoostOnOffer());
    SetShown(_temporaryTrainingBoostTimerText, IsTemporaryTrainingBoostActive());
    // Through single precision, so that the clock's rounding cannot make 60 seconds read 1:01.
    const auto remaining = static_cast<float>(temporaryTrainingBoostEndTime - Time::RealNow());
    // Rounded up, so the label reads 0:01 until the boost ends.
    if (IsTemporaryTrainingBoostActive())
        boostTimer.Show(_temporaryTrainingBoostTimerText, CeilToInt(remaining));
}

void SpeedManager::ShowGuardSpeedRewardOffer(double guardSpeedPoints)
{
    // The turn flips on every call, before the reward is known, so a turn whose reward comes to 0
    // is used up as well.
    const bool isThisCatchsTurn = std::exchange(showGuardRewardOnNextKick, !showGuardRewardOnNextKick);
    const double reward = isThisCatchsTurn ? CalculateGuardSpeedReward(currentSpeedPoints, guardSpeedPoints) : 0;
    if (reward <= 0) {
        HideGuardSpeedRewardOffer();
        return;
    }
    guardOffer = {reward, Time::RealNow() + GuardRewardOfferDuration};
    SetText(_guardSpeedRewardAmountText, '+' + NumberFormatter::Format(reward));
    SetOffered(_guardSpeedRewardButton, true);
}

void SpeedManager::OnGuardSpeedRewardButtonClicked()
{
    const double reward = guardOffer.reward;
    if (reward <= 0)
        return;
    // Withdrawn before the ad starts, so one offer cannot be taken twice. This clears guardOffer,
    // which is why the reward was copied first and the callback carries the number.
    HideGuardSpeedRewardOffer();
    GoogleAdsService::ShowRewarded([reward] {
        if (SpeedManager* manager = Instance())
            manager->AddSpeedFree(reward);
    });
}

void SpeedManager::HideGuardSpeedRewardOffer()
{
    guardOffer = {};
    SetOffered(_guardSpeedRewardButton, false);
}
