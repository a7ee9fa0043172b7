#pragma once

#include "engine/core/component.hpp"

class Button;

/// One of the windows of the interface. The menus are open one at a time: opening one closes the others, through their
/// own close buttons, unless both are of the same group, and the menu opened last is drawn over the rest. A dialog is
/// drawn over all the menus; it neither closes them nor is closed by them.
///
/// Escape (a phone's back key) closes the window on top, the dialog opened last or else the menu opened last, as a tap
/// on its close button would: not while something covers that button. A window on top that has no close button stays,
/// and so does what is below it.
///
/// A window is open while it is active and at least half its size. Put this on the object that is scaled.
class MenuWindow : public Component {
public:
    Ref<Button> closeButton;
    /// Windows of one group other than 0 may be open side by side.
    int group = 0;
    /// False for a window that closes itself on Escape, when `EscapeReachesMenus`.
    bool closesOnEscape = true;
    bool isDialog = false;

    bool IsOpen() const { return open; }
    /// The window on top, if any is open: the dialog that was opened last, else the menu that was.
    static MenuWindow* Top();
    static bool AnyOpen(int group);
    /// Whether a menu may still close on this frame's Escape: no dialog is over the menus, and no window has closed on
    /// that press yet.
    static bool EscapeReachesMenus();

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
