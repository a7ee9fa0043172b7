/*
 * Declares a shop row that ties an amount of speed points to the texts, button and image that
 * present it. Begin and the click handler are private, so other code works through the amount and
 * UpdateUI.
 */
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

class Button;
class Image;
class Text;

/// One row of the speed shop: it sells a fixed number of points.
class SpeedUpgradeSlot : public Component {
public:
    int _speedAmount = 1;
    Ref<Text> _currentSpeedText;
    Ref<Text> _newSpeedText;
    Ref<Text> _priceText;
    Ref<Button> _buyButton;
    Ref<Image> _buttonImage;
    float _punchScale = 0.15f;
    float _punchDuration = 0.2f;
    Color _affordableColor{0.4f, 0.8f, 0.4f, 1};
    Color _unaffordableColor = Colors::Gray;

    int SpeedAmount() const { return _speedAmount; }
    void SetSpeedAmount(int amount);
    void UpdateUI();

private:
    void Begin() override;

    void OnBuyClicked();
};
