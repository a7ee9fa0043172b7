#include "scene/hud_layout.hpp"

namespace Hud {

void AlongTheBars(Object& part)
{
    constexpr float Middle = NarrowBars / 2;
    const UI::Placement wide = UI::PlacementOf(*part.Get<RectTransform>());
    UI::Placement narrow = wide;
    narrow.anchorMin.x = narrow.anchorMax.x = 0;
    narrow.offsetMin.x += Middle;
    narrow.offsetMax.x += Middle;
    UI::OnNarrowScreen(part, NarrowBars, narrow);

    constexpr float Aside = (JoystickOnATabletRight - JumpButtonReach(true)) / 2;
    UI::Placement byTouch = wide;
    byTouch.offsetMin.x += Aside;
    byTouch.offsetMax.x += Aside;
    UI::OnNarrowTouchScreen(part, NarrowBars, byTouch);
}

void AcrossTheNotices(Object& notice, float height)
{
    UI::OnNarrowScreen(notice, NarrowScreen, UI::Span(Anchor::TopLeft, Anchor::TopRight, {0, -height}));
}

} // namespace Hud
