#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"
#include "player/speed/countdown_label.hpp"

class Button;
class Text;
class ThirdPersonController;

/// Owns the player's speed points and turns them into running speed. It also runs slow mode and the two ad offers
/// that concern speed: the treadmill boost and the consolation after a guard's catch. Every label, button and visual
/// is optional.
class SpeedManager : public Component, public SingleInstance<SpeedManager> {
public:
    /// An older, integer key. It is only ever read.
    static constexpr std::string_view SaveKey = "speed_points";
    static constexpr std::string_view DoubleSaveKey = "speed_points_double";
    /// Also the fewest points the player can have.
    static constexpr double StartingSpeedPoints = 20;
    static constexpr double ReferenceSpeedPoints = 20;
    static constexpr float DefaultStartingActualSpeed = 2.857143f;
    static constexpr float SpeedExponent = 0.183192f;
    /// Seconds of real time.
    static constexpr float GuardRewardOfferDuration = 3;

    /// The scene's player when empty.
    Ref<ThirdPersonController> _playerController;
    /// Metres a second at the reference points; at least 0.01.
    float _startingActualSpeed = DefaultStartingActualSpeed;
    Ref<Text> _speedDisplayText;
    float _punchScale = 0.2f;
    float _punchDuration = 0.3f;

    float _slowModeSpeed = 7;
    Ref<Button> _slowModeToggleButton;
    Ref<Object> _slowModeOffVisual;
    Ref<Object> _slowModeOnVisual;

    Ref<Button> _temporaryTrainingBoostButton;
    Ref<Text> _temporaryTrainingBoostTimerText;
    /// Seconds of real time.
    float _temporaryTrainingBoostDuration = 60;

    Ref<Button> _guardSpeedRewardButton;
    Ref<Text> _guardSpeedRewardAmountText;

    /// The new points.
    Event<double> OnSpeedChanged;

    /// The one law from speed points to metres a second, for the player, the guards and the rivals alike.
    static float GetActualSpeedForPoints(double speedPoints);
    static float GetActualSpeedForPoints(double speedPoints, float startingActualSpeed);
    static double SanitizeSpeedPoints(double value);
    /// For those who only show the points: the starting points while there is no manager.
    static double PointsOrStarting();

    double SpeedPoints() const { return currentSpeedPoints; }
    /// What the points are worth, whether or not slow mode holds the player back.
    float ActualSpeed() const { return currentActualSpeed; }

    /// Buys points with cash.
    bool TryAddSpeed(int amount);
    /// For rewards.
    void AddSpeedFree(double amount);
    /// For training, which analytics does not hear of.
    void AddSpeedPoints(double amount);
    void ResetSpeed();
    void SetPlayerController(ThirdPersonController* controller);

    bool IsSlowMode() const { return isSlowMode; }
    bool IsSlowModeAvailable() const { return currentActualSpeed > _slowModeSpeed; }
    void ToggleSlowMode();

    bool IsTemporaryTrainingBoostActive() const;
    int TemporaryTrainingBoostMultiplier() const { return IsTemporaryTrainingBoostActive() ? 2 : 1; }

    /// Call it on every catch: it makes an offer on the first, the third and so on.
    void ShowGuardSpeedRewardOffer(double guardSpeedPoints);

private:
    struct GuardOffer {
        /// 0 while nothing is on offer.
        double reward = 0;
        double endTime = 0;
    };

    void Wake() override;
    void Begin() override;
    void Tick() override;

    void SetSpeedPoints(double value);
    void GainSpeedPoints(double amount);
    void ApplySpeedToController();
    void RefreshSlowModeVisuals();

    bool IsPlayerOnTreadmill() const;
    bool IsBoostOnOffer() const { return IsPlayerOnTreadmill() && !IsTemporaryTrainingBoostActive(); }
    void OnTemporaryTrainingBoostButtonClicked();
    void RefreshBoost();

    void OnGuardSpeedRewardButtonClicked();
    void HideGuardSpeedRewardOffer();

    double currentSpeedPoints = StartingSpeedPoints;
    float currentActualSpeed = DefaultStartingActualSpeed;
    bool isSlowMode = false;
    double temporaryTrainingBoostEndTime = 0;
    CountdownLabel boostTimer;
    GuardOffer guardOffer;
    bool showGuardRewardOnNextKick = true;
};
