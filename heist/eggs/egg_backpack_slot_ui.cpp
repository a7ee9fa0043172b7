/*
 * Redraws one backpack cell from the shared inventory, lets its button be pressed only while the
 * cell is filled, and turns a click into a swap.
 */
#include "heist/eggs/egg_backpack_slot_ui.hpp"

#include "engine/ui/button.hpp"

void EggBackpackSlotUI::Refresh()
{
    const EggInventory* inventory = EggInventory::Instance();
    if (!inventory)
        return;
    const bool filled = Draw(inventory->GetBackpackEntry(slotIndex), hideWhenEmpty);
    if (button)
        button->interactable = filled;
}

void EggBackpackSlotUI::OnClick()
{
    if (EggInventory* inventory = EggInventory::Instance())
        inventory->SwapSelectedOrLastWithBackpack(slotIndex);
}
