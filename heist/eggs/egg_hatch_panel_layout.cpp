/*
 * Builds the hatch list out of plain widgets when the scene has no EggHatchPanel, active or not.
 * The component sits on a full-size root beside the window's open button and the row template, and
 * the window is a child of that root, so closing the window does not switch the component off. The
 * parts reach the panel through its public fields and the row through Setup.
 */
#include "engine/core/scene.hpp"
#include "engine/ui/layout.hpp"
#include "heist/eggs/egg_hatch_panel.hpp"
#include "heist/eggs/egg_hatch_row.hpp"
#include "services/ui/plain_widgets.hpp"

namespace {

Object& AddReadyIndicator(Object& button)
{
    const UI::Placement corner = UI::At(Anchor::TopRight, {-4, -4}, {38, 38});
    Object& badge = PlainUI::AddBox(button, "ReadyIndicator", corner, {0.95f, 0.16f, 0.12f, 1}).Owner();
    PlainUI::AddText(badge, "Text", UI::Fill(), "!", 25, Anchor::Center);
    badge.SetActive(false);
    return badge;
}

EggHatchRow& AddRowTemplate(Object& parent)
{
    constexpr float height = 96;
    const UI::Placement placement = UI::Span(Anchor::BottomLeft, Anchor::TopRight, {}, {0, height});
    Object& object = PlainUI::AddBox(parent, "EggHatchRow", placement, {0.14f, 0.16f, 0.22f, 0.96f}).Owner();
    // The template stays hidden. A row made from it appears when Bind activates it.
    object.SetActive(false);
    object.Add<LayoutElement>().preferredHeight = height;

    Image& icon = UI::AddIcon(object, "EggIcon", UI::At(Anchor::Left, {56, 0}, {78, 78}));
    const UI::Placement middle = UI::Inset({.left = 110, .right = 155, .top = 8, .bottom = 8});
    Text& timer = PlainUI::AddText(object, "Timer", middle, "00:00", 26, Anchor::Center);
    // Open and SkipTime share this place, because a row offers the first at a zero wait and the
    // second only while the egg is not ready.
    const UI::Placement right = UI::At(Anchor::Right, {-76, 0}, {130, 58});
    const auto open = PlainUI::AddButton(object, "Open", right, {0.2f, 0.72f, 0.34f, 1}, "Open");
    const auto skip = PlainUI::AddButton(object, "SkipTime", right, {0.95f, 0.74f, 0.12f, 1}, "Open Now");

    EggHatchRow& row = object.Add<EggHatchRow>();
    row.Setup(&open.button, &skip.button, skip.text, &icon, &timer);
    return row;
}

} // namespace

void EggHatchPanel::EnsureRuntimePanel()
{
    // Once a panel exists the canvas stays null, so calling this again builds nothing.
    Object* canvas = Scene::Find<EggHatchPanel>(Inactive::Include) ? nullptr : PlainUI::FindMenuCanvas();
    if (!canvas)
        return;
    Object& root = UI::AddRect(*canvas, "EggHatchUI", UI::Fill());
    EggHatchPanel& list = root.Add<EggHatchPanel>();

    const auto open = PlainUI::AddButton(root, "EggsButton", UI::At(Anchor::BottomRight, {-420, 30}, {190, 72}),
                                         {0.95f, 0.67f, 0.16f, 1}, "Eggs");
    list.openButton = open.button;
    list.readyIndicator = AddReadyIndicator(open.Owner());

    Object& window = PlainUI::AddBox(root, "EggHatchPanel", UI::Sized({540, 650}), {0.08f, 0.1f, 0.16f, 0.97f}).Owner();
    PlainUI::AddText(window, "Title", UI::Span(Anchor::TopLeft, Anchor::TopRight, {20, -82}, {-100, -18}), "EGGS", 34);
    const UI::Placement corner = UI::At(Anchor::TopRight, {-44, -44}, {64, 64});
    list.closeButton = PlainUI::AddButton(window, "Close", corner, {0.75f, 0.18f, 0.18f, 1}, "X").button;
    list.content = PlainUI::AddScrollList(window, UI::Inset({.left = 18, .right = 18, .top = 100, .bottom = 18}));
    // The template hangs under the root, not under content: Begin adopts every row it finds in
    // content, so there the template would join the pool and be given an egg.
    list.rowTemplate = AddRowTemplate(root);
    list.panel = window;
    // Close hides whatever panel refers to, so the window has to be assigned before it.
    list.Close();
}
