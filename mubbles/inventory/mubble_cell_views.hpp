#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/input.hpp"

#include <optional>

class Button;
class Image;
class Text;
struct MubbleData;

/// What the views of a hotbar cell and of a backpack cell share. Every part is optional. A view follows the inventory
/// even while it is hidden.
class MubbleCellView : public Component {
public:
    int slotIndex = 0;
    Ref<Image> iconImage;
    Ref<Object> emptyState;
    Ref<Object> filledState;
    Ref<Button> button;
    Color emptyTint{1, 1, 1, 0.15f};
    Color filledTint = Colors::White;

    int SlotIndex() const { return slotIndex; }
    virtual void SetSlotIndex(int index) { slotIndex = index; }
    virtual void UpdateUI() = 0;
    virtual void OnClick() = 0;

protected:
    void Begin() override;
    /// Null for an empty cell.
    void Draw(const MubbleData* kind);
};

/// A hotbar cell, there only while it is filled. A click or its key selects it, or deselects it again.
class MubbleInventorySlotUI : public MubbleCellView {
public:
    /// Its empty tint goes unused, since an empty cell is hidden.
    MubbleInventorySlotUI() { emptyTint = {1, 1, 1, 0.2f}; }

    Ref<Object> selectedHighlight;
    Ref<Object> outlineObject;
    Ref<Text> hotkeyText;

    /// The keys below 3 are taken.
    int GetHotkeyNumber() const { return slotIndex + 3; }
    /// Nothing for a cell beyond the key 9.
    std::optional<Key> GetHotkeyKeyCode() const { return KeyInRow(Key::Digit0); }
    std::optional<Key> GetHotkeyKeypadCode() const { return KeyInRow(Key::Keypad0); }

    void SetSlotIndex(int index) override;
    void UpdateHotkeyText();
    void UpdateUI() override;
    void SetSelectedVisuals(bool selected);
    void SelectByHotkey() { OnClick(); }
    void OnClick() override;

private:
    void Begin() override;
    void Tick() override;

    std::optional<Key> KeyInRow(Key zero) const;
};

/// A backpack cell. A click swaps its creature into the hotbar.
class MubbleBackpackSlotUI : public MubbleCellView {
public:
    bool hideWhenEmpty = true;

    void SetHideWhenEmpty(bool value) { hideWhenEmpty = value; }
    void Refresh() { UpdateUI(); }
    void UpdateUI() override;
    void OnClick() override;
};
