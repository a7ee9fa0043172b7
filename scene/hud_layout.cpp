#include "scene/hud_layout.hpp"

namespace Hud {

void AlongTheBars(Object& part)
{
    constexpr float Gap = 16;
    constexpr float Middle = ControlHintsRight + Gap + BarsWidth / 2;
    const RectTransform& rect = *part.Get<RectTransform>();
    const Vec2 fromMiddle{Middle, 0};
    UI::OnNarrowScreen(part, 2 * Middle,
                       {{0, rect.AnchorMin().y},
                        {0, rect.AnchorMax().y},
                        rect.OffsetMin() + fromMiddle,
                        rect.OffsetMax() + fromMiddle,
                        rect.Pivot()});
}

void AcrossTheNotices(Object& notice, float height)
{
    UI::OnNarrowScreen(notice, NarrowForNotices, UI::Span(Anchor::TopLeft, Anchor::TopRight, {0, -height}));
}

} // namespace Hud
