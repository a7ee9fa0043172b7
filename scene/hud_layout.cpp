#include "scene/hud_layout.hpp"

#include "sdk/tovask_sdk.hpp"
#include "services/ui/windows.hpp"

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

void BesideTheCounters(Object& window, Object* close, float group, float left, bool playGoesOn)
{
    constexpr float Gap = 6;
    constexpr float Rim = 20;
    constexpr Vec2 Screen = UI::ReferenceSize;
    RectTransform& rect = *window.Get<RectTransform>();
    const UI::Placement built = UI::PlacementOf(rect);
    const Vec2 size = built.offsetMax - built.offsetMin;
    const Vec2 at = (built.offsetMin + built.offsetMax) / 2.0f;
    if (group == 0)
        group = size.x;
    // From the window's middle to the group's, across.
    const float toTheGroup = group / 2 - left - size.x / 2;
    const float groupAt = at.x + toTheGroup;
    const float high = Screen.y / 2 - Rim - size.y / 2;
    // By touch, a window over which play goes on stands as high as it goes, over the jump button.
    const float lift = playGoesOn && TovaskSDK::Device().IsMobile() ? std::max(high, at.y) : at.y;
    UI::Place(rect, UI::At(Anchor::Center, {at.x, lift}, size));

    const float asBuilt = group + 2 * std::max(CountersRight + Gap - groupAt, RightColumnWidth + Gap + groupAt);
    const float between = group + CountersRight + RightColumnWidth + 2 * Gap;
    const float fromTheLeft = group + Rim + RightColumnWidth + Gap;
    const float middle = (CountersRight - RightColumnWidth) / 2 - toTheGroup;
    UI::OnNarrowScreen(window, asBuilt, UI::At(Anchor::Center, {middle, lift}, size));
    const UI::Placement onTheLeft = UI::At(Anchor::TopLeft, {Rim + left + size.x / 2, -Rim - size.y / 2}, size);
    UI::OnNarrowScreen(window, between, onTheLeft);
    // Over both columns: the group from one rim to the other, the window at its right end drawn out to the right rim,
    // or, wider than that, in the middle.
    const bool last = left + size.x >= group;
    const bool wider = group > Screen.x - 2 * Rim;
    UI::OnNarrowScreen(window, fromTheLeft,
                       wider  ? UI::At(Anchor::Top, {-toTheGroup, -Rim - size.y / 2}, size)
                       : last ? UI::Span(Anchor::TopLeft, Anchor::TopRight, {Rim + left, -Rim - size.y}, {-Rim, -Rim})
                              : onTheLeft);

    // Short of the settings button on the narrowest screen, where it is nearest.
    const float right = wider ? Screen.x / 2 - toTheGroup + size.x / 2 : last ? Screen.x - Rim : Rim + left + size.x;
    const float closeRight = right + UI::CloseButtonAt.x + UI::CloseButtonSide / 2;
    constexpr float SettingsLeft = Screen.x - ColumnMargin - SettingsButton.x - 10;
    if (close && closeRight > SettingsLeft) {
        UI::OnNarrowScreen(*close, fromTheLeft,
                           UI::At(Anchor::TopRight, UI::CloseButtonAt - Vec2(closeRight - SettingsLeft, 0),
                                  Vec2(UI::CloseButtonSide)));
    }
}

} // namespace Hud
