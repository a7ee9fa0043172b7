#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "services/effects/pop_up.hpp"

class Button;
class MubbleBackpackSlotUI;
class MubbleInventorySlotUI;

/// Builds the views of the inventory's cells, and opens and closes the backpack: by button, I, Tab and Escape. Whatever
/// the scene leaves out of the backpack is made in a plain style.
class MubbleInventoryUI : public Component {
public:
    Ref<MubbleInventorySlotUI> slotTemplate;
    Ref<Object> slotsParent;
    bool autoGenerate = true;
    Ref<MubbleBackpackSlotUI> backpackSlotTemplate;
    Ref<Object> backpackContent;
    Ref<Object> backpackRoot;
    /// When empty, the scene's button named "BackpackButton".
    Ref<Button> backpackOpenButton;
    Ref<Button> backpackCloseButton;
    bool autoGenerateBackpack = true;
    bool showOnlyFilledBackpackSlots = true;
    float backpackTweenDuration = 0.24f;
    Ease backpackOpenEase = Ease::OutBack;
    Ease backpackCloseEase = Ease::InBack;
    bool animateOpenButtonWhenItemAdded = true;
    float openButtonPunchScale = 0.22f;
    float openButtonPunchDuration = 0.5f;
    int openButtonPunchVibrato = 8;
    Vec2 generatedBackpackSize{520, 420};
    Vec2 generatedSlotSize{74, 74};
    Color generatedPanelColor{0.1f, 0.12f, 0.16f, 0.92f};
    Color generatedSlotColor{0.08f, 0.08f, 0.08f, 0.75f};

    void OpenBackpack() { SetBackpackVisible(true, false); }
    void CloseBackpack() { SetBackpackVisible(false, false); }
    void SetBackpackVisible(bool visible, bool instant);
    void RefreshBackpackSlots();

private:
    void Begin() override;
    void Tick() override;
    void OnDestroyed() override { popUp.animation.Kill(); }

    void GenerateHotbarCells(int count);
    void GenerateBackpackCells(int count);

    PopUp popUp{.closedScale = 0.88f};
    std::vector<Ref<MubbleBackpackSlotUI>> pooledBackpackSlots;
    /// -1 until the first refresh, which thus never punches.
    int lastBackpackItemCount = -1;
};
