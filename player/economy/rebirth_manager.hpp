#pragma once

#include "engine/core/event.hpp"
#include "engine/core/single_instance.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class Slider;
class Text;

/// Trades the player's speed points for a lasting multiplier on the base's income, and runs the window that offers
/// it. Every part of the window is optional.
class RebirthManager : public Component, public SingleInstance<RebirthManager> {
public:
    static constexpr std::string_view SaveKeyRebirthCount = "rebirth_count";
    static constexpr std::string_view SaveKeyMultiplier = "rebirth_multiplier";
    static constexpr int BaseRequiredSpeed = 40;
    static constexpr int SpeedIncreasePerRebirth = 10;
    static constexpr float MultiplierIncreasePerRebirth = 0.5f;
    static constexpr float BaseMultiplier = 1;

    Ref<Object> _panelRoot;
    Ref<Button> _openPanelButton;
    Ref<Button> _closePanelButton;
    Ref<Button> _rebirthButton;
    Ref<Text> _currentRebirthText;
    Ref<Text> _nextRebirthText;
    Ref<Text> _speedProgressText;
    Ref<Text> _multiplierText;
    Ref<Text> _currentMultiplierText;
    Ref<Text> _nextMultiplierText;
    Ref<Slider> _speedSlider;
    float _panelShowDuration = 0.3f;
    float _panelHideDuration = 0.2f;
    float _sliderAnimDuration = 0.5f;
    Ease _showEase = Ease::OutBack;
    Ease _hideEase = Ease::InBack;

    Event<> OnRebirth;

    int RebirthCount() const { return rebirthCount; }
    float IncomeMultiplier() const { return incomeMultiplier; }
    int RequiredSpeedForRebirth() const;
    double ApplyMultiplier(double income) const { return income * incomeMultiplier; }
    /// Halves go to the even neighbour.
    int ApplyMultiplier(int income) const;

    void TryRebirth();
    /// The window shows the points as they were when it opened.
    void ShowPanel();
    void HidePanel();
    /// For maintenance.
    void ResetRebirths();

private:
    void Wake() override;
    void Begin() override;

    void SetRebirthCount(int count);
    void Save() const;
    float Progress() const;
    void RefreshPanel();
    void AnimateSlider();

    int rebirthCount = 0;
    float incomeMultiplier = BaseMultiplier;
    /// From the start of the opening to the end of the closing.
    bool isPanelVisible = false;
    PopUp popUp;
    Tween sliderTween;
};
