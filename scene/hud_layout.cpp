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

void BesideTheCounters(Object& window, Vec2 size, float group, float left, Object* close)
{
    constexpr float Gap = 10;
    constexpr float ScreenHeight = UI::ReferenceSize.y;
    constexpr float Top = ScreenHeight - 20;
    constexpr float Edge = 1;
    const float inGroup = left + size.x / 2;
    const float high = Top - ScreenHeight / 2 - size.y / 2;
    // By touch, as high as that everywhere, over the top of the jump button.
    const float lift = TovaskSDK::Device().IsMobile() ? std::max(high, WindowsLift) : WindowsLift;
    const float middle = (CountersRight - RightColumnWidth) / 2 + inGroup - group / 2;
    UI::Place(*window.Get<RectTransform>(), UI::At(Anchor::Center, {middle, lift}, size));
    const float narrowerThan = group + CountersRight + RightColumnWidth + 2 * Gap;
    UI::OnNarrowScreen(window, narrowerThan, UI::At(Anchor::Left, {Edge + inGroup, high}, size));

    // On the narrowest screen, where the settings button is nearest.
    constexpr float SettingsLeft = UI::ReferenceSize.x - ColumnMargin - SettingsButton.x - Gap;
    const float closeRight = Edge + left + size.x + UI::CloseButtonAt.x + UI::CloseButtonSide / 2;
    if (close && closeRight > SettingsLeft) {
        UI::OnNarrowScreen(*close, narrowerThan,
                           UI::At(Anchor::TopRight, UI::CloseButtonAt - Vec2(closeRight - SettingsLeft, 0),
                                  Vec2(UI::CloseButtonSide)));
    }
}

} // namespace Hud
