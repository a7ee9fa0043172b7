#pragma once

#include "heist/eggs/egg_slot_view.hpp"

class Text;

/// One quick slot, shown only while it is filled. A click or its digit key takes the item in hand or puts it away.
class EggInventorySlotUI : public EggSlotView {
public:
    Ref<Object> selectedHighlight;
    Ref<Object> outlineObject;
    Ref<Text> hotkeyText;
    Ref<Object> tutorialFinger;

    EggInventorySlotUI() { emptyTint = Colors::White.WithAlpha(0.2f); }

    void SetSlotIndex(int value);
    void SetTutorialFingerVisible(bool visible);
    void Refresh() override;
    void OnClick() override;

private:
    void Wake() override;
    void Begin() override;
    void Tick() override;
};
