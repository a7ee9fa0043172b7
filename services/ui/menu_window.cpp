/*
 * Keeps a per-run list of open windows and judges by each window's scale, tick by tick, whether it
 * has opened or closed. A window that reaches half size is listed and closes rival menus; one that
 * shrinks or is disabled is taken off. Menus stand before dialogs in the list, so its last entry
 * is the window on top.
 */
#include "services/ui/menu_window.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <vector>

namespace {

// A listed window may be gone by the time the list is read, so readers test each reference first.
struct OpenWindows {
    /// The menus and then the dialogs, each in the order they were opened.
    std::vector<Ref<MenuWindow>> windows;
    /// The last frame in which Escape closed a window, so that one press closes one.
    std::int64_t escapeFrame = -1;
};

OpenWindows& TheOpenWindows()
{
    return PerRun<OpenWindows>();
}

/// The object's scale within its canvas.
float ScaleInCanvas(const Object& object)
{
    float scale = 1;
    // The canvas's own scale is left out: 0.5 inside a parent of 0.8 gives 0.4, which counts as
    // closed.
    for (const Object* step = &object; step && !step->Get<Canvas>(); step = step->Parent())
        scale *= step->LocalScale().x;
    return scale;
}

/// The object's ancestor, or itself, that is a child of a canvas's object: the part that is drawn in sibling order.
Object& OutermostBelowCanvas(Object& object)
{
    Object* outermost = &object;
    while (outermost->Parent() && !outermost->Parent()->Get<Canvas>())
        outermost = outermost->Parent();
    return *outermost;
}

// Tests the button's centre as a tap there would, so a button that is covered or has no place on
// the screen keeps Escape from working.
bool CanBeTapped(const Button& button)
{
    const auto* rect = button.Owner().Get<RectTransform>();
    const auto center = rect ? rect->CenterOnScreen() : std::nullopt;
    return button.Owner().IsActive() && center && EventSystem::Reaches(*center, button.Owner());
}

} // namespace

MenuWindow* MenuWindow::Top()
{
    auto& windows = TheOpenWindows().windows;
    // Drops the references to windows that are gone, so that the last one left is a live window.
    std::erase_if(windows, [](const Ref<MenuWindow>& window) { return !window; });
    return windows.empty() ? nullptr : windows.back().Get();
}

bool MenuWindow::EscapeReachesMenus()
{
    const MenuWindow* top = Top();
    return !(top && top->isDialog) && TheOpenWindows().escapeFrame != Time::Frame();
}

bool MenuWindow::AnyOpen(int group)
{
    return std::ranges::any_of(TheOpenWindows().windows,
                               [group](const Ref<MenuWindow>& window) { return window && window->group == group; });
}

void MenuWindow::Tick()
{
    const bool shown = ScaleInCanvas(Owner()) >= 0.5f;
    if (!shown) {
        // Only now, below half size, may the window count as opened again. Until then `closing`
        // keeps a window that is still shrinking from being listed anew.
        closing = false;
        if (open)
            Forget();
    } else if (!open && !closing) {
        OnOpened();
    }

    OpenWindows& state = TheOpenWindows();
    if (open && closesOnEscape && Input::WasPressed(Key::Escape) && state.escapeFrame != Time::Frame() &&
        Top() == this && closeButton && CanBeTapped(*closeButton)) {
        // Set before closing, so that whatever the click runs already finds this press used up.
        state.escapeFrame = Time::Frame();
        Close();
    }
}

void MenuWindow::OnDisabled()
{
    closing = false;
    Forget();
}

void MenuWindow::OnOpened()
{
    open = true;
    std::vector<Ref<MenuWindow>>& windows = TheOpenWindows().windows;
    if (isDialog) {
        windows.push_back(*this);
        return;
    }
    // Copied, as closing a window takes it off the list.
    const std::vector<Ref<MenuWindow>> others = windows;
    for (const Ref<MenuWindow>& other : others) {
        // Group 0 closes every other menu; a window of group 2 spares those of group 2. This
        // window is not listed yet, so it cannot close itself.
        if (other && !other->isDialog && (group == 0 || other->group != group))
            other->Close();
    }
    // Looked up after the closing, which changes the list and would spoil an earlier iterator.
    // With no dialog open this is the end, and the menu is appended.
    const auto firstDialog =
        std::ranges::find_if(windows, [](const Ref<MenuWindow>& window) { return window && window->isDialog; });
    windows.insert(firstDialog, *this);
    OutermostBelowCanvas(Owner()).MoveToLastSibling();
}

void MenuWindow::Forget()
{
    open = false;
    std::erase_if(TheOpenWindows().windows,
                  [this](const Ref<MenuWindow>& window) { return !window || window.Get() == this; });
}

void MenuWindow::Close()
{
    Forget();
    // Set before the click: should that disable the object at once, `OnDisabled` can still clear
    // the flag.
    closing = true;
    if (closeButton)
        closeButton->Click();
}
