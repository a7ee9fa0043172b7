#include "scene/notices.hpp"

#include "scene/hud_layout.hpp"
#include "scene/stage.hpp"
#include "services/ui/notice_stack.hpp"
#include "services/ui/widgets.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

/// Under the day clock, which reaches 96 units down.
constexpr float Top = -108;

/// Advice stays up longest and the thief's banner while the run lasts, so these are above what comes and goes: a
/// notice that comes up moves only those below it.
constexpr std::array<std::string_view, 9> Order{
    "FirstEggHint", "BuyTreadmillHint", "FirstMubbleHint", "RunBanner",       "SecuredToast",
    "ZoneBanner",   "AngelNotice",      "DemonNotice",     "CelestialNotice",
};

} // namespace

Object& AddNoticeStack(Object& hud)
{
    constexpr float Height = 600;
    Object& column =
        UI::AddRect(hud, "Notices", UI::At(Anchor::Top, {0, Top}, {Hud::NoticesWidth, Height}, Anchor::Top));
    UI::OnNarrowScreen(column, Hud::NarrowScreen,
                       UI::Span(Anchor::TopLeft, Anchor::TopRight, {Hud::CountersRight + Hud::NoticesGap, Top - Height},
                                {-Hud::RightColumnWidth - Hud::NoticesGap, Top}));
    column.Add<NoticeStack>();
    return column;
}

void OrderNotices(const Stage& stage)
{
    for (const std::string_view name : Order) {
        Object* notice = stage.notices.FindChild(name);
        if (!notice)
            throw std::logic_error(fmt::format("The notice {} was not built.", name));
        notice->MoveToLastSibling();
    }
    if (stage.notices.Children().size() != Order.size())
        throw std::logic_error("A notice has no place in the order.");
}
