/*
 * Draws single inventory cells and turns clicks and number keys into inventory calls. The views
 * keep no copy of the contents: a click changes the inventory, its events call UpdateUI, and that
 * reads the cell at slotIndex afresh and hands its creature, or null, to Draw. Without an
 * inventory a view leaves its looks as they are.
 */
#include "mubbles/inventory/mubble_cell_views.hpp"

#include "engine/ui/image.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "services/ui/optional_parts.hpp"

void MubbleCellView::Begin()
{
    ::OnClick(button, *this, &MubbleCellView::OnClick);
    if (MubbleInventory* inventory = MubbleInventory::Instance()) {
        inventory->OnInventoryChanged.Subscribe(*this, &MubbleCellView::UpdateUI);
        inventory->OnSelectionChanged.Subscribe(*this, &MubbleCellView::UpdateUI);
    }
    // The inventory outlives scene loads, so its last announcement may be long past when this view
    // subscribes; this call draws the present state.
    UpdateUI();
}

void MubbleCellView::Draw(const MubbleData* kind)
{
    SetShown(emptyState, !kind);
    SetShown(filledState, kind);
    if (iconImage) {
        iconImage->sprite = kind ? kind->icon : Sprite();
        iconImage->color = kind ? filledTint : emptyTint;
    }
}

void MubbleInventorySlotUI::SetSlotIndex(int index)
{
    slotIndex = index;
    UpdateHotkeyText();
}

void MubbleInventorySlotUI::UpdateHotkeyText()
{
    SetText(hotkeyText, std::to_string(GetHotkeyNumber()));
}

void MubbleInventorySlotUI::UpdateUI()
{
    const MubbleInventory* inventory = MubbleInventory::Instance();
    if (!inventory)
        return;
    // An index outside the hotbar counts as empty, so such a cell hides itself. A filled cell
    // surely has an entry, which is why the pointer below needs no check.
    const bool filled = !inventory->IsEmpty(slotIndex);
    Owner().SetActive(filled);
    SetSelectedVisuals(filled && inventory->SelectedIndex() == slotIndex);
    Draw(filled ? inventory->GetEntry(slotIndex)->data : nullptr);
}

void MubbleInventorySlotUI::SetSelectedVisuals(bool selected)
{
    SetShown(selectedHighlight, selected);
    SetShown(outlineObject, selected);
}

void MubbleInventorySlotUI::OnClick()
{
    if (MubbleInventory* inventory = MubbleInventory::Instance())
        inventory->SelectSlot(inventory->SelectedIndex() == slotIndex ? MubbleInventory::None : slotIndex);
}

void MubbleInventorySlotUI::Begin()
{
    // A cell authored in the scene keeps its own slotIndex and never passes through SetSlotIndex
    // in CompleteViews, so its label is written here.
    UpdateHotkeyText();
    MubbleCellView::Begin();
}

void MubbleInventorySlotUI::Tick()
{
    const auto wasPressed = [](std::optional<Key> key) { return key && Input::WasPressed(*key); };
    if (wasPressed(GetHotkeyKeyCode()) || wasPressed(GetHotkeyKeypadCode()))
        SelectByHotkey();
}

std::optional<Key> MubbleInventorySlotUI::KeyInRow(Key zero) const
{
    // Relies on the ten keys of a row having consecutive values. Cell 0 gives digit 3 and thus
    // zero + 3; cell 6 gives 9, the last key; cell 7 gives 10 and has none.
    const int digit = GetHotkeyNumber();
    if (digit < 0 || digit > 9)
        return std::nullopt;
    return static_cast<Key>(static_cast<int>(zero) + digit);
}

void MubbleBackpackSlotUI::UpdateUI()
{
    const MubbleInventory* inventory = MubbleInventory::Instance();
    if (!inventory)
        return;
    const bool filled = !inventory->IsBackpackEmpty(slotIndex);
    if (hideWhenEmpty)
        Owner().SetActive(filled);
    SetInteractable(button, filled);
    Draw(filled ? inventory->GetBackpackEntry(slotIndex)->data : nullptr);
    // If empty cells stay visible, the icon stays on too and shows the empty tint that Draw has
    // set.
    if (iconImage)
        iconImage->SetEnabled(filled || !hideWhenEmpty);
}

void MubbleBackpackSlotUI::OnClick()
{
    if (MubbleInventory* inventory = MubbleInventory::Instance())
        inventory->SwapSelectedOrLastWithBackpack(slotIndex);
}
