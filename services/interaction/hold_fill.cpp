/*
 * Moves one progress value and its optional bar; `holding` gates both Advance and Release, so a
 * second release cannot restart the drain.
 */
#include "services/interaction/hold_fill.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tweens.hpp"

void HoldFill::Release(const Tracked& owner, float drainSeconds)
{
    if (!std::exchange(holding, false))
        return;
    drain.Kill();
    if (bar)
        drain = Tweens::Fill(*bar, 0, drainSeconds).OnDone(owner, [this] { progress = 0; });
    else
        progress = 0;
}

void HoldFill::Empty()
{
    drain.Kill();
    progress = 0;
    if (bar)
        bar->fillAmount = 0;
}

bool HoldFill::Advance(float holdSeconds)
{
    if (!holding)
        return false;
    // Holding for 1.5 seconds adds about 0.011 in a 60th of a second. `holdSeconds` must be above
    // 0.
    progress += Time::Delta() / holdSeconds;
    if (bar)
        bar->fillAmount = Clamp01(progress);
    holding = progress < 1;
    return !holding;
}
