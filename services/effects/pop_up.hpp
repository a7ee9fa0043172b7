#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

class CanvasGroup;
class Object;

/// Scales a window in and out, each animation replacing the one before. Keep one as a member, naming what differs:
///
///     PopUp popUp{.closedScale = 0.88f, .realTime = true};
///     popUp.Open(*window, 0.25f).OnDone(*this, [this] { Opened.Raise(); });
struct PopUp {
    /// As a share of `openScale`.
    float closedScale = 0;
    Vec3 openScale{1};
    /// Otherwise an opening grows from whatever size the window has.
    bool opensFromClosedScale = true;
    /// Otherwise a closed window stays active, which suits one that holds its own controller.
    bool switchesOff = true;
    bool realTime = false;
    /// Optional: fades along with the scale, and takes input only from the start of an opening to that of a closing.
    Ref<CanvasGroup> fade{};
    Tween animation{};

    /// The `OnDone` of the returned tweens is the caller's to set.
    Tween Open(Object& window, float seconds, Ease ease = Ease::OutBack);
    Tween Close(Object& window, float seconds, Ease ease = Ease::InBack);
    /// Opens, stays and closes again, as a notice does.
    Tween Flash(Object& window, float openSeconds, float staySeconds, float closeSeconds);

    void OpenAtOnce(Object& window);
    void CloseAtOnce(Object& window);

    bool IsAnimating() const { return animation.IsAlive(); }
};
