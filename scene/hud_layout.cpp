#include "scene/hud_layout.hpp"

#include "engine/ui/canvas.hpp"
#include "sdk/tovask_sdk.hpp"
#include "services/ui/windows.hpp"

#include <algorithm>
#include <optional>
#include <vector>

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

namespace {

/// A rectangle of the canvas, measured from its top left corner with y growing downwards, as the HUD is read.
struct Box {
    float left, top, right, bottom;

    bool Meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Holds(const Box& other) const
    {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
};

/// What a window must leave whole or cover whole, on a canvas this wide.
struct HudParts {
    Box cash, speed, clock, settings, rightColumn, leftColumn;
    /// The thumb's controls on a phone, which a window over which play goes on leaves clear.
    std::optional<Box> jump, joystick;
    /// The top of the bars at the bottom, which a window stays above.
    float floor;
};

HudParts PartsOf(Vec2 canvas, bool phone)
{
    const float across = canvas.x;
    const CounterRows& rows = across < NarrowScreen ? NarrowCounters : Counters;
    HudParts parts{
        .cash = {CountersLeft, rows.cashTop, CountersRight, rows.cashTop + rows.height},
        .speed = {CountersLeft, rows.speedTop, CountersRight, rows.speedTop + rows.height},
        .clock = {across / 2 - DayClock.x / 2, DayClockTop, across / 2 + DayClock.x / 2, DayClockTop + DayClock.y},
        .settings = {across - ColumnMargin - SettingsButton.x, ColumnMargin, across - ColumnMargin,
                     ColumnMargin + SettingsButton.y},
        // With the badges that stand out of the buttons' top right corners.
        .rightColumn = {across - RightColumnWidth, RightColumnTop - BadgeReach, across - ColumnMargin + BadgeReach,
                        RightColumnBottom},
        .leftColumn = {ColumnMargin, LeftColumnTop - BadgeReach, LeftColumnX + LeftColumnButton / 2 + BadgeReach,
                       LeftColumnBottom},
        .floor = canvas.y - BarsTop,
    };
    if (phone) {
        const Vec2 jump{across + JumpButtonOnAPhone.x, canvas.y - JumpButtonOnAPhone.y};
        const Vec2 joystick{JoystickOnAPhone.x, canvas.y - JoystickOnAPhone.y};
        parts.jump = Box{jump.x - JumpButtonSide / 2, jump.y - JumpButtonSide / 2, jump.x + JumpButtonSide / 2,
                         jump.y + JumpButtonSide / 2};
        parts.joystick = Box{joystick.x - JoystickSide / 2, joystick.y - JoystickSide / 2,
                             joystick.x + JoystickSide / 2, joystick.y + JoystickSide / 2};
    }
    return parts;
}

/// Where a window, or a group of windows side by side, stands over the HUD: its top left corner and its scale.
struct Stand {
    float left, top, scale;
};

} // namespace

/// Lays a window out over the HUD for the screen it is on, and again whenever that changes (see BesideTheCounters).
class WindowOverTheHud : public Component {
public:
    UI::Placement built;
    WindowRules rules;
    Ref<RectTransform> close;
    UI::Placement closeBuilt;
    Ref<RectTransform> title;
    UI::Placement titleBuilt;

private:
    void Begin() override
    {
        if (RectTransform* screen = Screen())
            screen->Resized.Subscribe(*this, &WindowOverTheHud::Fit);
        Fit();
    }

    RectTransform* Screen() const
    {
        Canvas* canvas = Owner().GetInParents<Canvas>();
        return canvas ? canvas->Root().Owner().Get<RectTransform>() : nullptr;
    }

    Vec2 Size() const { return built.offsetMax - built.offsetMin; }

    void Fit()
    {
        const RectTransform* screen = Screen();
        if (!screen)
            return;
        const Vec2 canvas = screen->Size();
        const bool touch = TovaskSDK::Device().IsMobile();
        HudParts parts = PartsOf(canvas, touch && rules.playGoesOn && canvas.x >= NarrowBars);
        if (rules.dimsTheGame)
            parts.floor = canvas.y - Rim;
        RectTransform& rect = *Owner().Get<RectTransform>();
        if (const auto stand = Choose(canvas, parts)) {
            // The holder scales about the middle of the screen, and the window stands within it.
            const Vec2 size = Size();
            const float s = stand->scale;
            const Vec2 middle{stand->left + (rules.left + size.x / 2) * s, stand->top + size.y / 2 * s};
            const Vec2 within = canvas / 2.0f + (middle - canvas / 2.0f) / s;
            PlaceAt(rect, canvas, within, size);
            Owner().Parent()->SetLocalScale(Vec3(s));
            if (close)
                UI::Place(*close, closeBuilt);
            if (title)
                UI::Place(*title, titleBuilt);
            return;
        }
        OverBothColumns(canvas, rect);
    }

    /// Lays the window out with its middle there on the canvas, from the middle of its holder, which is the middle of
    /// the screen.
    static void PlaceAt(RectTransform& rect, Vec2 canvas, Vec2 middle, Vec2 size)
    {
        UI::Place(rect, UI::At(Anchor::Center, {middle.x - canvas.x / 2, canvas.y / 2 - middle.y}, size));
    }

    /// The windows of the group as they would stand, this one first.
    std::vector<Box> Boxes(const Stand& stand) const
    {
        const Vec2 size = Size();
        const float s = stand.scale;
        const float top = stand.top;
        const float bottom = top + size.y * s;
        std::vector<Box> boxes{{stand.left + rules.left * s, top, stand.left + (rules.left + size.x) * s, bottom}};
        constexpr float Between = 10;
        if (rules.left > Between)
            boxes.push_back({stand.left, top, stand.left + (rules.left - Between) * s, bottom});
        if (rules.left + size.x + Between < rules.group)
            boxes.push_back(
                {stand.left + (rules.left + size.x + Between) * s, top, stand.left + rules.group * s, bottom});
        return boxes;
    }

    bool Clean(const Stand& stand, Vec2 canvas, const HudParts& parts) const
    {
        const std::vector<Box> boxes = Boxes(stand);
        const Box screen{0, 0, canvas.x, canvas.y};
        for (const Box& box : boxes) {
            if (!screen.Holds(box) || box.bottom > parts.floor)
                return false;
            for (const Box* part :
                 {&parts.cash, &parts.speed, &parts.clock, &parts.settings, &parts.rightColumn, &parts.leftColumn}) {
                if (box.Meets(*part) && !box.Holds(*part))
                    return false;
            }
            if (rules.keepsCash && box.Meets(parts.cash))
                return false;
            for (const auto& thumb : {parts.jump, parts.joystick}) {
                if (thumb && box.Meets(*thumb))
                    return false;
            }
        }
        // The close button, which stands out of the top right corner.
        const Box& window = boxes.front();
        const float s = stand.scale;
        const Vec2 corner{window.right + UI::CloseButtonAt.x * s, window.top - UI::CloseButtonAt.y * s};
        const float half = UI::CloseButtonSide / 2 * s;
        const Box button{corner.x - half, corner.y - half, corner.x + half, corner.y + half};
        return !button.Meets(parts.settings) && !button.Meets(parts.rightColumn) && !button.Meets(parts.leftColumn);
    }

    /// Of the places that leave the HUD clean, one that leaves both counters in sight if there is one, and of those the
    /// one that lets the window be largest, as long as its words can still be read; of equals, the one that moves the
    /// group least from where it was built.
    std::optional<Stand> Choose(Vec2 canvas, const HudParts& parts) const
    {
        const Vec2 size = Size();
        const float width = rules.group > 0 ? rules.group : size.x;
        const float height = size.y;
        // The group's left edge as built, and in the middle of the room between the counters and the right column.
        const float builtMiddle =
            canvas.x / 2 + (built.offsetMin.x + built.offsetMax.x) / 2 - rules.left - size.x / 2 + width / 2;
        const float builtTop = canvas.y / 2 - (built.offsetMin.y + built.offsetMax.y) / 2 - height / 2;
        const float roomLeft = CountersRight + Gap;
        const float roomRight = parts.rightColumn.left - Gap;
        enum class Across { AsBuilt, Between, FromTheRim };
        enum class Down { AsBuilt, UnderTheClock, OverTheClock };
        std::optional<Stand> best;
        bool bestHides = false;
        for (const Down down : {Down::AsBuilt, Down::UnderTheClock, Down::OverTheClock}) {
            for (const Across across : {Across::AsBuilt, Across::Between, Across::FromTheRim}) {
                float s = 1;
                if (across == Across::Between)
                    s = std::min(s, (roomRight - roomLeft) / width);
                if (across == Across::FromTheRim)
                    s = std::min(s, (roomRight - Rim) / width);
                const auto leftAt = [&](float scale) {
                    switch (across) {
                    case Across::AsBuilt: return builtMiddle - width * scale / 2;
                    case Across::Between: return (roomLeft + roomRight) / 2 - width * scale / 2;
                    case Across::FromTheRim: return Rim;
                    }
                    return Rim;
                };
                float top = builtTop;
                if (down == Down::OverTheClock)
                    top = parts.clock.top - Gap;
                if (down == Down::UnderTheClock) {
                    const float x = leftAt(s);
                    const Box row{x, 0, x + width * s, 1};
                    top = parts.clock.bottom + Gap;
                    if (row.Meets({parts.cash.left, 0, parts.cash.right, 1}))
                        top = std::max(top, parts.cash.bottom + Gap);
                }
                float floor = parts.floor;
                for (const auto& thumb : {parts.jump, parts.joystick}) {
                    const float x = leftAt(s);
                    if (thumb && thumb->left < x + width * s && x < thumb->right)
                        floor = std::min(floor, thumb->top - Gap);
                }
                s = std::min(s, (floor - top) / height);
                if (s < rules.leastScale)
                    continue;
                const Stand stand{leftAt(s), top, s};
                if (!Clean(stand, canvas, parts))
                    continue;
                const bool hides = HidesACounter(stand, parts);
                if (!best || (!hides && bestHides) || (hides == bestHides && s > best->scale + 0.001f)) {
                    best = stand;
                    bestHides = hides;
                }
            }
        }
        return best;
    }

    /// Whether the window covers the cash or the speed counter.
    bool HidesACounter(const Stand& stand, const HudParts& parts) const
    {
        return std::ranges::any_of(Boxes(stand),
                                   [&](const Box& box) { return box.Holds(parts.cash) || box.Holds(parts.speed); });
    }

    /// On a screen too narrow for any of those, as at 4:3 for the widest windows: over both columns, from beside the
    /// left side to beside the right, the window at the group's right end drawn out that far (over the badges of the
    /// right column too), and its close button drawn in along the title short of the settings button, the title's
    /// words drawing in with it.
    void OverBothColumns(Vec2 canvas, RectTransform& rect)
    {
        const Vec2 size = Size();
        const float width = rules.group > 0 ? rules.group : size.x;
        const float top = DayClockTop - Gap;
        // The group from the left rim; one too wide for both rims from the right one, or else in the middle.
        float groupLeft = std::min(Rim, canvas.x - DrawnOutRim - width);
        if (groupLeft < 0)
            groupLeft = (canvas.x - width) / 2;
        const float windowLeft = groupLeft + rules.left;
        const bool last = rules.left + size.x >= width;
        const float right = last ? std::max(canvas.x - DrawnOutRim, windowLeft + size.x) : windowLeft + size.x;
        PlaceAt(rect, canvas, {(windowLeft + right) / 2, top + size.y / 2}, {right - windowLeft, size.y});
        Owner().Parent()->SetLocalScale(Vec3(1));
        if (!close)
            return;
        const float closeRight = right + UI::CloseButtonAt.x + UI::CloseButtonSide / 2;
        const float settingsLeft = canvas.x - ColumnMargin - SettingsButton.x - 10;
        const float drawnIn = std::max(closeRight - settingsLeft, 0.0f);
        UI::Place(*close, UI::At(Anchor::TopRight, UI::CloseButtonAt - Vec2(drawnIn, 0), Vec2(UI::CloseButtonSide)));
        if (title) {
            UI::Placement words = titleBuilt;
            words.offsetMax.x -= drawnIn;
            UI::Place(*title, words);
        }
    }
};

void BesideTheCounters(Object& window, Object* close, const WindowRules& rules)
{
    // The window's pop-up animation owns its scale, so a smaller one is given by a holder between it and its parent.
    Object& parent = *window.Parent();
    const auto at = std::ranges::find(parent.Children(), &window) - parent.Children().begin();
    Object& holder = UI::AddRect(parent, window.Name() + "Stand", UI::Fill());
    holder.SetSiblingIndex(static_cast<int>(at));
    window.SetParent(&holder);
    window.Add<WindowOverTheHud>([&](WindowOverTheHud& place) {
        place.built = UI::PlacementOf(*window.Get<RectTransform>());
        place.rules = rules;
        if (close) {
            place.close = close->Get<RectTransform>();
            place.closeBuilt = UI::PlacementOf(*place.close);
        }
        if (Object* title = window.FindChild("Header/Title")) {
            place.title = title->Get<RectTransform>();
            place.titleBuilt = UI::PlacementOf(*place.title);
        }
    });
}

} // namespace Hud
