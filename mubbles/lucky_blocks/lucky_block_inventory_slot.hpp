#pragma once

#include "engine/core/object.hpp"

class Button;
class Text;

/// The hotbar cell that counts the lucky blocks and opens one. It shows nothing while there are none. Every part is
/// optional.
class LuckyBlockInventorySlot : public Component {
public:
    static constexpr int HotkeyDigit = 2;

    Ref<Object> _luckyBlockImage;
    Ref<Text> _countText;
    Ref<Text> _hotkeyText;
    /// Is switched off with the last block, so not on this component's own object.
    Ref<Button> _openButton;

    void UpdateUI(int count);
    /// Leaves the button as it is.
    void SetVisible(bool visible);
    void OnCountChanged(int newCount) { UpdateUI(newCount); }
    void OnOpenClicked();

private:
    void Begin() override;
    void Tick() override;
};
