/*
 * Shows one quick slot and turns a click or digit press into a change of the inventory's
 * selection. It holds only its index: Refresh reads the item and the selection back from the
 * inventory.
 */
#include "heist/eggs/egg_inventory_slot_ui.hpp"

#include "engine/platform/input.hpp"
#include "services/ui/optional_parts.hpp"

void EggInventorySlotUI::Wake()
{
    SetTutorialFingerVisible(false);
}

void EggInventorySlotUI::Begin()
{
    SetSlotIndex(slotIndex);
    EggSlotView::Begin();
}

void EggInventorySlotUI::Tick()
{
    // Index 0 answers to digit 1 and index 8 to digit 9.
    if (slotIndex >= 0 && slotIndex < 9 && Input::WasDigitPressed(slotIndex + 1))
        OnClick();
}

void EggInventorySlotUI::SetSlotIndex(int value)
{
    slotIndex = value;
    SetText(hotkeyText, std::to_string(slotIndex + 1));
}

void EggInventorySlotUI::SetTutorialFingerVisible(bool visible)
{
    SetShown(tutorialFinger, visible);
}

void EggInventorySlotUI::Refresh()
{
    const EggInventory* inventory = EggInventory::Instance();
    if (!inventory)
        return;
    // Draw stands first in the condition, so it runs even when the slot is not selected.
    const bool selected = Draw(inventory->GetQuickEntry(slotIndex), true) && inventory->SelectedIndex() == slotIndex;
    SetShown(selectedHighlight, selected);
    SetShown(outlineObject, selected);
}

void EggInventorySlotUI::OnClick()
{
    if (EggInventory* inventory = EggInventory::Instance())
        inventory->SelectQuickSlot(inventory->SelectedIndex() == slotIndex ? EggInventory::None : slotIndex);
}
