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
    const bool narrower = screen && screen->Size().x < narrowerThan;
    if (std::exchange(isNarrow, narrower) == narrower)
        return;
    const bool touch = narrower && byTouch && TovaskSDK::Device().IsMobile();
    UI::Place(*Owner().Get<RectTransform>(), touch ? *byTouch : narrower ? narrow : wide);
    if (touchScale != 1)
        Owner().SetLocalScale(Vec3(touch ? touchScale : 1));
}
