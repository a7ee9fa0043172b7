/*
 * Fills the gaps in a scene's backpack with plain rectangles, images and buttons. Complete writes
 * what it finds or makes into the view's own fields, so the caller goes on as if the scene had
 * supplied it. AddCell comes later, for each missing cell, and needs the content that Complete has
 * set.
 */
#include "mubbles/inventory/fallback_backpack.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/layout.hpp"
#include "mubbles/inventory/mubble_cell_views.hpp"
#include "mubbles/inventory/mubble_inventory_ui.hpp"
#include "services/ui/widgets.hpp"

namespace {

Button* FindOpenButton()
{
    // Inactive buttons count too, so one on a hidden object is found instead of a second being
    // made.
    for (Button* button : Scene::FindAll<Button>(Inactive::Include)) {
        if (button->Owner().Name() == "BackpackButton")
            return button;
    }
    return nullptr;
}

Canvas* FindCanvas(const MubbleInventoryUI& view)
{
    // The hotbar's canvas is preferred, then the open button's; the scene-wide search is the last
    // resort.
    Canvas* canvas = view.slotsParent ? view.slotsParent->GetInParents<Canvas>() : nullptr;
    if (!canvas && view.backpackOpenButton)
        canvas = view.backpackOpenButton->Owner().GetInParents<Canvas>();
    return canvas ? canvas : Scene::Find<Canvas>();
}

Object& AddBlock(Object& parent, std::string name, const UI::Placement& placement, Color color)
{
    Object& block = UI::AddRect(parent, std::move(name), placement);
    block.Add<Image>().color = color;
    return block;
}

Button& MakeButton(Object& block, std::string text, float fontSize)
{
    Text& label = UI::AddRect(block, "Text", UI::Fill()).Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return block.Add<Button>();
}

Object& AddContent(Object& window, Vec2 cellSize)
{
    // With the default window height of 420 the content is 420 - 82 - 24 = 314 high. The top inset
    // clears the close button, which ends 12 + 52 = 64 below the window's edge.
    const auto inside = UI::Inset({.left = 24, .right = 24, .top = 82, .bottom = 24});
    GridLayout& grid = UI::AddRect(window, "BackpackContent", inside).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(8);
    grid.alignment = Anchor::Top;
    grid.columns = 6;
    return grid.Owner();
}

} // namespace

void FallbackBackpack::Complete(MubbleInventoryUI& view)
{
    // This comes before the window is made, because FindCanvas may have only this button to lead
    // it to a canvas.
    if (!view.backpackOpenButton)
        view.backpackOpenButton = FindOpenButton();
    if (!view.backpackRoot) {
        const Canvas* canvas = FindCanvas(view);
        if (!canvas)
            return;
        view.backpackRoot = AddBlock(canvas->Owner(), "GeneratedBackpackPanel", UI::Sized(view.generatedBackpackSize),
                                     view.generatedPanelColor);
    }

    Object& window = *view.backpackRoot;
    if (!view.backpackContent)
        view.backpackContent = AddContent(window, view.generatedSlotSize);
    if (!view.backpackCloseButton) {
        const auto corner = UI::At(Anchor::TopRight, Vec2(-12), Vec2(52), Anchor::TopRight);
        view.backpackCloseButton =
            MakeButton(AddBlock(window, "BackpackCloseButton", corner, view.generatedSlotColor), "X", 30);
    }
    // The button sits among the hotbar cells and takes their size, but has no cell view, so
    // CompleteViews does not count it as a slot.
    if (!view.backpackOpenButton && view.slotsParent) {
        const auto cell = UI::Sized(view.generatedSlotSize);
        view.backpackOpenButton =
            MakeButton(AddBlock(*view.slotsParent, "BackpackOpenButton", cell, view.generatedPanelColor), "Bag", 28);
    }
}

MubbleBackpackSlotUI& FallbackBackpack::AddCell(const MubbleInventoryUI& view, int index)
{
    // The index serves only for the name here; CompleteViews sets slotIndex on the returned cell.
    Object& block = AddBlock(*view.backpackContent, "BackpackSlot_" + std::to_string(index),
                             UI::Sized(view.generatedSlotSize), view.generatedSlotColor);
    MubbleBackpackSlotUI& cell = block.Add<MubbleBackpackSlotUI>();
    cell.button = block.Add<Button>();
    cell.iconImage = UI::AddIcon(block, "Icon", UI::Fill(8));
    return cell;
}
