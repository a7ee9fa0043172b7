#pragma once

#include "engine/core/color.hpp"
#include "engine/core/single_instance.hpp"
#include "mubbles/fusion/fuse_time.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class FuseMachine;
class FuseSlotUI;
class FusionResultItemUI;
class Image;
class Text;

/// The window of a fuse machine: its cells, the two possible outcomes, the time, and one button that starts the fusion
/// and then shortens it for an ad. Every part is optional.
class FusePanel : public Component, public SingleInstance<FusePanel> {
public:
    static constexpr std::chrono::minutes SpeedUp{15};

    /// Switched off while hidden, so not this component's own object.
    Ref<Object> _panelRoot;
    Ref<Button> _closeButton;
    Ref<Button> _fuseButton;
    Ref<Text> _timerText;

    Ref<Image> _fuseButtonImage;
    Ref<Text> _fuseText;
    Ref<Text> _speedUpText;
    Ref<Object> _adIcon;
    Ref<Object> _fusingIndicator;
    Color _fuseColor = Colors::Green;
    Color _speedUpColor{1, 0.5f, 0, 1};

    float _showDuration = 0.3f;
    Ease _showEase = Ease::OutBack;
    float _buttonPunchScale = 0.1f;
    float _buttonPunchDuration = 0.2f;

    /// In the order of the machine's cells.
    std::vector<Ref<FuseSlotUI>> _inputSlots;
    /// The outcome within the tier, then that of moving up.
    std::vector<Ref<FusionResultItemUI>> _resultItems;

    /// Fractions of a second are dropped.
    static std::string FormatTime(TimeSpan time);

    bool IsVisible() const { return isVisible; }
    /// Ignored while visible, even for another machine.
    void Show(FuseMachine& machine);
    void Hide();
    void UpdateUI();
    void OnFuseClicked();

private:
    void Wake() override;
    void Tick() override;

    void UpdateButton();
    void UpdateTimer();
    void HidePreviews();
    void UpdatePreviews();
    void PunchButton();

    Ref<FuseMachine> currentMachine;
    bool isVisible = false;
    bool isInSpeedUpMode = false;
    std::chrono::seconds shownTime{-1};
    PopUp popUp{.opensFromClosedScale = false};
};
