#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/sprite.hpp"

#include <optional>

class Button;
class Image;
class PlacedEgg;
class Text;

/// One line of the hatch list: the countdown with the offer of an ad that shortens it, and then the button that opens
/// the egg. It is active only while it has an egg.
class EggHatchRow : public Component {
public:
    Ref<Button> openButton;
    Ref<Button> skipTime;
    Ref<Text> skipTimeText;
    Ref<Image> eggIcon;
    Ref<Text> timerText;
    Ref<Object> tutorialFinger;

    /// Its egg has begun to open.
    Event<EggHatchRow&> Opened;

    /// How many seconds an ad takes off this wait.
    static std::int64_t SkippedSeconds(std::int64_t remainingSeconds);

    /// For a row that is built in code: takes its parts and wires the buttons.
    void Setup(Button* open, Button* skip, Text* skipLabel, Image* icon, Text* timer);
    /// Keeps the skip button and its label.
    void Setup(Button* open, Image* icon, Text* timer);

    PlacedEgg* Egg() const;
    void Bind(PlacedEgg* egg);
    void Unbind();
    void SetTutorialFingerVisible(bool visible);

    void OpenEgg();
    void SkipHatchTime();

private:
    void Wake() override;
    void Tick() override;

    void WireButtons();
    void ShowIcon(Sprite icon);
    void Render();
    bool CanSkip() const;

    Ref<PlacedEgg> placedEgg;
    std::optional<std::int64_t> lastRemainingSeconds;
    bool fingerVisible = false;
    Subscriptions buttonClicks;
};
