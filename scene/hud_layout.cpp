#include "scene/hud_layout.hpp"

namespace Hud {

void AlongTheBars(Object& part)
{
    constexpr float Gap = 16;
    constexpr float Middle = ControlHintsRight + Gap + BarsWidth / 2;
    UI::Placement narrow = UI::PlacementOf(*part.Get<RectTransform>());
    narrow.anchorMin.x = narrow.anchorMax.x = 0;
    narrow.offsetMin.x += Middle;
    narrow.offsetMax.x += Middle;
    UI::OnNarrowScreen(part, 2 * Middle, narrow);
}

void AcrossTheNotices(Object& notice, float height)
{
    UI::OnNarrowScreen(notice, NarrowScreen, UI::Span(Anchor::TopLeft, Anchor::TopRight, {0, -height}));
}

} // namespace Hud
