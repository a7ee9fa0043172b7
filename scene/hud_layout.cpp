#include "scene/hud_layout.hpp"

#include "sdk/tovask_sdk.hpp"

#include <algorithm>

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

void BesideTheCounters(Object& window, Vec2 size, float group, float left)
{
    constexpr float Gap = 10;
    constexpr float ScreenHeight = 1080;
    constexpr float Top = ScreenHeight - 20;
    constexpr float Edge = 1;
    const float inGroup = left + size.x / 2;
    UI::Place(
        *window.Get<RectTransform>(),
        UI::At(Anchor::Center, {(CountersRight - RightColumnWidth) / 2 + inGroup - group / 2, WindowsLift}, size));
    UI::OnNarrowScreen(window, group + CountersRight + RightColumnWidth + 2 * Gap,
                       UI::At(Anchor::Left, {Edge + inGroup, Top - ScreenHeight / 2 - size.y / 2}, size));
}

} // namespace Hud
