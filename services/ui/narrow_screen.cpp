/*
 * Places a rectangle by the width of the root canvas, at the start and after each resize. The
 * width picks a step, and nothing is laid out again until the step changes.
 */
#include "services/ui/narrow_screen.hpp"

#include "engine/ui/canvas.hpp"
#include "sdk/tovask_sdk.hpp"

#include <utility>

namespace {

RectTransform* ScreenOf(const Object& object)
{
    Canvas* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->Root().Owner().Get<RectTransform>() : nullptr;
}

} // namespace

void NarrowScreenPlacement::Begin()
{
    if (RectTransform* screen = ScreenOf(Owner()))
        screen->Resized.Subscribe(*this, &NarrowScreenPlacement::Fit);
    Fit();
}

void NarrowScreenPlacement::Fit()
{
    const RectTransform* screen = ScreenOf(Owner());
    // Without a canvas the width equals the limit, is not below it, and the wide place holds.
    const float across = screen ? screen->Size().x : narrowerThan;
    std::size_t holds = across < narrowerThan ? 1 : 0;
    // Goes on only while the last width held, so `narrower` has to run from wide to narrow. With
    // limits 1000, then 800 and 600, a width of 700 stops at step 2, the place for 800.
    for (std::size_t next = 0; holds == next + 1 && next < narrower.size(); ++next) {
        if (across < narrower[next].first)
            holds = next + 2;
    }
    // The step starts out empty, so the first call always places.
    if (std::exchange(step, holds) == holds)
        return;
    const bool touch = holds > 0 && byTouch && TovaskSDK::Device().IsMobile();
    const UI::Placement& placement = touch        ? *byTouch
                                     : holds == 0 ? wide
                                     : holds == 1 ? narrow
                                                  : narrower[holds - 2].second;
    UI::Place(*Owner().Get<RectTransform>(), placement);
    // A scale of 1 leaves the object's own scale alone; any other is put back to 1 when the touch
    // place does not hold.
    if (touchScale != 1)
        Owner().SetLocalScale(Vec3(touch ? touchScale : 1));
}
