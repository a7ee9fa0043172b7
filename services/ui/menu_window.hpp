#pragma once

#include "engine/core/component.hpp"

class Button;

/// One of the windows of the menus, which are open one at a time: opening one closes the others, through their own
/// close buttons, unless both are of the same group. The window opened last is drawn over the rest, and Escape (a
/// phone's back key) closes it, as a tap on its close button would: not while something covers that button.
///
/// A window is open while it is active and at least half its size. Put this on the object that is scaled.
class MenuWindow : public Component {
public:
    Ref<Button> closeButton;
    /// Windows of one group other than 0 may be open side by side.
    int group = 0;
    /// False for a window that closes itself on Escape.
    bool closesOnEscape = true;

    bool IsOpen() const { return open; }
    /// The window that was opened last and is still open, if any.
    static MenuWindow* Top();
    static bool AnyOpen(int group);

private:
    void Tick() override;
    void OnDisabled() override;

    void OnOpened();
    void Forget();
    void Close();

    bool open = false;
    /// Asked to close, and not yet below half its size.
    bool closing = false;
};
