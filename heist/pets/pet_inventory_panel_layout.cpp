/*
 * Builds the inventory window in code when the scene has none. EnsureRuntimePanel adds a root to
 * the menu canvas, puts the component on it, and fills in its button, window and row template.
 * These fields must be set before the component's Begin, which connects the buttons and hides the
 * window.
 */
#include "engine/core/instantiate.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/layout.hpp"
#include "heist/pets/pet_inventory_panel.hpp"
#include "heist/pets/pet_inventory_row.hpp"
#include "services/text/localization_text.hpp"
#include "services/ui/plain_widgets.hpp"

namespace {

using namespace PlainUI;

// Moves the label's text into the component and leaves the label empty. Call it once, after the
// text has been set: a second call would pass on an empty string.
void Localize(Text& label)
{
    label.Owner().Add<LocalizationText>(
        [&](LocalizationText& localized) { localized._enVersion = std::exchange(label.text, {}); });
}

Button& AddLocalizedButton(Object& parent, std::string name, const UI::Placement& placement, Color color,
                           std::string label)
{
    const UI::ButtonParts parts = PlainUI::AddButton(parent, std::move(name), placement, color, std::move(label));
    Localize(*parts.text);
    return parts.button;
}

PetInventoryRow& BuildRowTemplate(Object& root)
{
    constexpr float height = 92;
    const auto place = UI::Span(Anchor::BottomLeft, Anchor::TopRight, {}, {0, height});
    Object& card = AddBox(root, "PetInventoryRow", place, {0.14f, 0.16f, 0.22f, 0.95f}).Owner();
    // The template stays switched off, and Refresh in the panel switches on the copies it makes.
    card.SetActive(false);
    card.Add<LayoutElement>().preferredHeight = height;

    PetInventoryRow& row = card.Add<PetInventoryRow>();
    row.petImage = UI::AddIcon(card, "PetImage", UI::At(Anchor::Left, {47, 0}, {76, 76}));
    // Off until Bind has a sprite for it.
    row.petImage->SetEnabled(false);
    row.petText =
        AddText(card, "PetText", UI::Inset({.left = 94, .right = 145, .top = 8, .bottom = 8}), "Pet ($0/s)", 21);
    // The row finds this button as the first one among its children, not by its name, so a button
    // added before it would take over its role.
    AddButton(card, "Action", UI::At(Anchor::Right, {-66, 0}, {120, 54}), {0.95f, 0.48f, 0.12f, 1}, "");
    return row;
}

// Places a text in one half of the window's top edge: fromX 0 is the left half, 0.5 the right.
// With the paddings used below, the two are 10 + 10 = 20 apart. They are not passed to Localize,
// because the panel's Refresh writes them in the current language.
Text& AddCount(Object& window, std::string name, float fromX, Padding sides, std::string text)
{
    const auto place = UI::Span({fromX, 1}, {fromX + 0.5f, 1}, {sides.left, -125}, {-sides.right, -80});
    Text& count = AddText(window, std::move(name), place, std::move(text), 22);
    count.look.bold = false;
    return count;
}

void BuildWindow(Object& root, PetInventoryPanel& view)
{
    Object& window =
        AddBox(root, "PetPanel", UI::At(Anchor::Right, {-270, 0}, {500, 680}), {0.08f, 0.1f, 0.16f, 0.96f}).Owner();
    view.panel = window;
    Localize(AddText(window, "Title", UI::Span(Anchor::TopLeft, Anchor::TopRight, {0, -80}, {-160, -10}), "PETS", 34));
    view.closeButton =
        AddButton(window, "Close", UI::At(Anchor::TopRight, {-42, -42}, {64, 64}), {0.75f, 0.18f, 0.18f, 1}, "X")
            .button;
    view.activePetsText = AddCount(window, "Slots", 0, {.left = 18, .right = 10}, "Equipped 0/0");
    view.incomeText = AddCount(window, "Income", 0.5f, {.left = 10, .right = 18}, "Income +$0/s");
    view.equipBestButton =
        AddLocalizedButton(window, "EquipBest", UI::FromTop(130, 58, 18), {0.2f, 0.7f, 0.32f, 1}, "Equip Best");
    view.content = PlainUI::AddScrollList(window, UI::Inset({.left = 18, .right = 18, .top = 200, .bottom = 18}));
}

} // namespace

// A panel that is switched off counts as present too. Without a canvas nothing is built.
void PetInventoryPanel::EnsureRuntimePanel()
{
    Object* canvas = Scene::Find<PetInventoryPanel>(Inactive::Include) ? nullptr : FindMenuCanvas();
    if (!canvas)
        return;
    Object& root = UI::AddRect(*canvas, "PetInventoryUI", UI::Fill());
    PetInventoryPanel& view = root.Add<PetInventoryPanel>();
    // Sits on the root rather than in the window, so it stays visible while the window is closed.
    view.openButton = AddLocalizedButton(root, "PetsButton", UI::At(Anchor::BottomRight, {-220, 30}, {190, 72}),
                                         {0.98f, 0.55f, 0.15f, 1}, "Pets");
    BuildWindow(root, view);
    view.rowTemplate = FindTemplate<PetInventoryRow>(PetInventoryRow::TemplateName);
    // The fallback hangs under the root, beside the window and outside the list, whose children
    // Refresh destroys.
    if (!view.rowTemplate)
        view.rowTemplate = BuildRowTemplate(root);
}
