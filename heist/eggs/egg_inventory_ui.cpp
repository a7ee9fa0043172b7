/*
 * Fills two parent objects with one cloned view per inventory slot, and shows or hides the
 * backpack panel. Begin builds the views, wires the buttons and then closes the panel at once;
 * later the buttons and the keys polled in Tick all go through SetBackpackVisible. Slot counts are
 * read while the views are being made, so a change in the number of slots needs another Generate
 * call.
 */
#include "heist/eggs/egg_inventory_ui.hpp"

#include "engine/core/instantiate.hpp"
#include "heist/eggs/egg_backpack_slot_ui.hpp"
#include "heist/eggs/egg_inventory_slot_ui.hpp"
#include "services/interaction/backpack_keys.hpp"
#include "services/ui/optional_parts.hpp"

namespace {

template <typename View, typename Configure>
void ReplaceViews(const View& original, Object& parent, std::string_view name, int count, Configure configure)
{
    // Inactive views are searched too, or hidden ones would be left beside the new ones.
    for (View* old : parent.GetAllInChildren<View>(Inactive::Include))
        old->Owner().Destroy();
    for (int i = 0; i < count; ++i) {
        View& view = Instantiate(original, &parent);
        view.Owner().SetName(std::string(name) + std::to_string(i + 1));
        // The view gets its index before it is set active. Names count from one: index 0 becomes
        // "EggSlot_1".
        configure(view, i);
        view.Owner().SetActive(true);
    }
}

} // namespace

void EggInventoryUI::Begin()
{
    GenerateQuickSlots();
    GenerateBackpackSlots();
    OnClick(backpackOpenButton, *this, &EggInventoryUI::OpenBackpack);
    OnClick(backpackCloseButton, *this, &EggInventoryUI::CloseBackpack);
    SetBackpackVisible(false, true);
}

void EggInventoryUI::Tick()
{
    if (backpackRoot && WasBackpackToggled(backpackRoot->IsActiveSelf()))
        SetBackpackVisible(!backpackRoot->IsActiveSelf(), false);
}

void EggInventoryUI::SetBackpackVisible(bool visible, bool instant)
{
    if (!backpackRoot)
        return;
    const Tween animation =
        visible ? popUp.Open(*backpackRoot, tweenDuration) : popUp.Close(*backpackRoot, tweenDuration);
    // Jumps to the end of the tween, so Begin does not play a closing animation.
    if (instant)
        animation.Complete();
}

void EggInventoryUI::GenerateQuickSlots()
{
    const EggInventory* inventory = EggInventory::Instance();
    if (!quickSlotTemplate || !slotsParent || !inventory)
        return;
    ReplaceViews(*quickSlotTemplate, *slotsParent, "EggSlot_", inventory->QuickSlotCount(),
                 [](EggInventorySlotUI& view, int index) { view.SetSlotIndex(index); });
}

void EggInventoryUI::GenerateBackpackSlots()
{
    const EggInventory* inventory = EggInventory::Instance();
    if (!backpackSlotTemplate || !backpackContent || !inventory)
        return;
    ReplaceViews(*backpackSlotTemplate, *backpackContent, "EggBackpackSlot_", inventory->BackpackSlotCount(),
                 [&](EggBackpackSlotUI& view, int index) {
                     view.SetSlotIndex(index);
                     view.SetHideWhenEmpty(showOnlyFilledBackpackSlots);
                 });
}
