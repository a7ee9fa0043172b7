#pragma once

#include "engine/core/component.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class EggBackpackSlotUI;
class EggInventorySlotUI;

/// Builds the views of the egg inventory's slots, and opens and closes the backpack: by button, I, Tab and Escape.
class EggInventoryUI : public Component {
public:
    Ref<EggInventorySlotUI> quickSlotTemplate;
    Ref<Object> slotsParent;
    Ref<EggBackpackSlotUI> backpackSlotTemplate;
    Ref<Object> backpackContent;
    Ref<Object> backpackRoot;
    Ref<Button> backpackOpenButton;
    Ref<Button> backpackCloseButton;
    bool showOnlyFilledBackpackSlots = true;
    float tweenDuration = 0.24f;

    void OpenBackpack() { SetBackpackVisible(true, false); }
    void CloseBackpack() { SetBackpackVisible(false, false); }
    void SetBackpackVisible(bool visible, bool instant);

    /// Each replaces the views that are there.
    void GenerateQuickSlots();
    void GenerateBackpackSlots();

private:
    void Begin() override;
    void Tick() override;

    PopUp popUp{.closedScale = 0.88f};
};
