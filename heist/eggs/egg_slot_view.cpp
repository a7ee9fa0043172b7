/*
 * Connects a slot's button and the inventory's events to the handlers of the derived view, and
 * draws what the views have in common. The derived Refresh is expected to pass its entry to Draw.
 */
#include "heist/eggs/egg_slot_view.hpp"

#include "engine/ui/image.hpp"
#include "services/ui/optional_parts.hpp"

void EggSlotView::Begin()
{
    ::OnClick(button, *this, &EggSlotView::OnClick);
    if (EggInventory* inventory = EggInventory::Instance()) {
        inventory->InventoryChanged.Subscribe(*this, &EggSlotView::Refresh);
        inventory->SelectionChanged.Subscribe(*this, &EggSlotView::Refresh);
    }
    // The events report only later changes, so the present state is drawn here.
    Refresh();
}

bool EggSlotView::Draw(const EggInventory::Entry* entry, bool hideWhenEmpty)
{
    const bool filled = entry && !entry->IsEmpty();
    if (hideWhenEmpty)
        Owner().SetActive(filled);
    SetShown(emptyState, !filled);
    SetShown(filledState, filled);
    if (iconImage) {
        iconImage->sprite = filled ? entry->Icon() : Sprite();
        iconImage->color = filled ? filledTint : emptyTint;
        iconImage->preserveAspect = true;
        // An empty slot that stays on screen keeps its image enabled, without a sprite but in the
        // empty tint.
        iconImage->SetEnabled(filled || !hideWhenEmpty);
        iconImage->Owner().SetLocalScale(1);
    }
    return filled;
}
