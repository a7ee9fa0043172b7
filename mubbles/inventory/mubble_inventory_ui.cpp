/*
 * Sets up the hotbar and backpack views at the start and afterwards runs the backpack window.
 * Authored cells are kept and only missing indices are added, from a template or, for the
 * backpack, from FallbackBackpack. Hotbar cells then look after themselves through the inventory's
 * events, while backpack cells are also pooled here and refreshed together, which is when the
 * number of items is compared to spot an addition.
 */
#include "mubbles/inventory/mubble_inventory_ui.hpp"

#include "engine/core/instantiate.hpp"
#include "mubbles/inventory/fallback_backpack.hpp"
#include "mubbles/inventory/mubble_cell_views.hpp"
#include "mubbles/inventory/mubble_inventory.hpp"
#include "services/effects/punch.hpp"
#include "services/interaction/backpack_keys.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

/// The views under `parent` whose index is below `count`, after `make(index)` has added those that were missing.
template <typename View, typename Make>
std::vector<View*> CompleteViews(const Object& parent, int count, Make make)
{
    // Empty cells may be inactive; without Include they would be missed and made twice.
    std::vector<View*> views = parent.GetAllInChildren<View>(Inactive::Include);
    // Views out of range leave the list only; their objects stay in the scene. With authored
    // indices 0, 2 and 9 and a count of 6, 9 is left out and 1, 3, 4 and 5 are made, so the result
    // need not be in index order.
    std::erase_if(views, [count](const View* view) { return view->slotIndex < 0 || view->slotIndex >= count; });
    for (int index = 0; index < count; ++index) {
        if (std::ranges::find(views, index, &View::slotIndex) == views.end())
            views.emplace_back(&make(index))->SetSlotIndex(index);
    }
    return views;
}

} // namespace

void MubbleInventoryUI::SetBackpackVisible(bool visible, bool instant)
{
    Object* window = backpackRoot;
    if (!window)
        return;
    const Tween animation = visible ? popUp.Open(*window, backpackTweenDuration, backpackOpenEase)
                                    : popUp.Close(*window, backpackTweenDuration, backpackCloseEase);
    // Completing the tween at once jumps to its end state, so the window does not visibly shrink
    // when the scene starts.
    if (instant)
        animation.Complete();
}

void MubbleInventoryUI::RefreshBackpackSlots()
{
    const MubbleInventory* inventory = MubbleInventory::Instance();
    if (!inventory)
        return;
    for (MubbleBackpackSlotUI* cell : pooledBackpackSlots) {
        if (cell)
            cell->Refresh();
    }

    // exchange stores the new count and hands back the old one. Going from 3 to 4 punches the
    // button; swapping two creatures leaves the count alone, and pulling one up to the hotbar
    // lowers it, so neither does.
    const int before = std::exchange(lastBackpackItemCount, inventory->BackpackItemCount());
    if (animateOpenButtonWhenItemAdded && before >= 0 && lastBackpackItemCount > before) {
        PlayPunch(backpackOpenButton, openButtonPunchScale, openButtonPunchDuration,
                  {.vibrato = openButtonPunchVibrato, .elasticity = 0.7f});
    }
}

void MubbleInventoryUI::Begin()
{
    MubbleInventory* inventory = MubbleInventory::Instance();
    if (inventory && autoGenerate && slotTemplate && slotsParent)
        GenerateHotbarCells(inventory->Size());
    // Must precede the backpack cells, whose parent it may have to make, and the click handlers
    // below, whose buttons it may have to find or make.
    FallbackBackpack::Complete(*this);
    if (inventory && autoGenerateBackpack && backpackContent)
        GenerateBackpackCells(inventory->BackpackSize());

    OnClick(backpackOpenButton, *this, &MubbleInventoryUI::OpenBackpack);
    OnClick(backpackCloseButton, *this, &MubbleInventoryUI::CloseBackpack);
    SetBackpackVisible(false, true);

    if (inventory) {
        inventory->OnInventoryChanged.Subscribe(*this, &MubbleInventoryUI::RefreshBackpackSlots);
        inventory->OnSelectionChanged.Subscribe(*this, &MubbleInventoryUI::RefreshBackpackSlots);
    }
    // Draws the first state and replaces the -1 in lastBackpackItemCount, so later additions have
    // a count to be compared with.
    RefreshBackpackSlots();
}

void MubbleInventoryUI::Tick()
{
    // The window's own active flag is the only record of whether the backpack is open.
    if (backpackRoot && WasBackpackToggled(backpackRoot->IsActiveSelf()))
        SetBackpackVisible(!backpackRoot->IsActiveSelf(), false);
}

void MubbleInventoryUI::GenerateHotbarCells(int count)
{
    // The returned list is not needed, since each hotbar cell subscribes to the inventory itself.
    CompleteViews<MubbleInventorySlotUI>(*slotsParent, count, [this](int index) -> MubbleInventorySlotUI& {
        MubbleInventorySlotUI& cell = Instantiate(*slotTemplate, slotsParent);
        cell.Owner().SetName("MubbleSlot_" + std::to_string(index));
        return cell;
    });
}

void MubbleInventoryUI::GenerateBackpackCells(int count)
{
    const auto make = [this](int index) -> MubbleBackpackSlotUI& {
        if (!backpackSlotTemplate)
            return FallbackBackpack::AddCell(*this, index);
        MubbleBackpackSlotUI& cell = Instantiate(*backpackSlotTemplate, backpackContent);
        cell.Owner().SetName("MubbleBackpackSlot_" + std::to_string(index));
        return cell;
    };
    for (MubbleBackpackSlotUI* cell : CompleteViews<MubbleBackpackSlotUI>(*backpackContent, count, make)) {
        // Set before the first refresh, which decides by this flag whether an empty cell
        // disappears.
        cell->SetHideWhenEmpty(showOnlyFilledBackpackSlots);
        pooledBackpackSlots.emplace_back(cell);
    }
}
