#pragma once

#include "heist/eggs/egg_slot_view.hpp"

/// One cell of the backpack. A click swaps it with the selected quick slot, or with the last one.
class EggBackpackSlotUI : public EggSlotView {
public:
    bool hideWhenEmpty = true;

    EggBackpackSlotUI() { emptyTint = Colors::White.WithAlpha(0.15f); }

    /// Neither redraws.
    void SetSlotIndex(int value) { slotIndex = value; }
    void SetHideWhenEmpty(bool value) { hideWhenEmpty = value; }

    void Refresh() override;
    void OnClick() override;
};
