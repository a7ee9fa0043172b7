#pragma once

#include "engine/core/color.hpp"
#include "heist/eggs/egg_inventory.hpp"

class Button;
class Image;

/// What the views of a quick slot and of a backpack cell share. A view follows the inventory even while it is hidden.
class EggSlotView : public Component {
public:
    int slotIndex = 0;
    Ref<Image> iconImage;
    Ref<Object> emptyState;
    Ref<Object> filledState;
    Ref<Button> button;
    Color emptyTint;
    Color filledTint = Colors::White;

    int SlotIndex() const { return slotIndex; }
    virtual void Refresh() = 0;
    virtual void OnClick() = 0;

protected:
    void Begin() override;
    /// Returns whether the slot is filled.
    bool Draw(const EggInventory::Entry* entry, bool hideWhenEmpty);
};
