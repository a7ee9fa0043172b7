#pragma once

#include "services/ui/widgets.hpp"

/// Where the parts of the HUD that are laid out against each other stand, in canvas units (see the table of regions in
/// README.md).
namespace Hud {

/// A menu button with a caption, which takes the width of the longest language's word.
inline constexpr Vec2 CaptionedButton{180, 120};
/// The settings button, in the top right corner.
inline constexpr Vec2 SettingsButton{120, 120};
/// The columns of buttons keep this far from the sides of the screen.
inline constexpr float ColumnMargin = 25;
/// The left edge of the right column, from the right side of the screen.
inline constexpr float RightColumnWidth = ColumnMargin + CaptionedButton.x;
/// The counters of cash and speed, from the left side of the screen: from their icons' left edge to their right one.
inline constexpr float CountersLeft = 24;
inline constexpr float CountersRight = 400;
/// Their tops below the top of the screen and their height; on a narrow screen less tall and closer together.
struct CounterRows {
    float cashTop, speedTop, height;
};
inline constexpr CounterRows Counters{32, 134, 80};
inline constexpr CounterRows NarrowCounters{24, 104, 72};
/// The day and night clock, in the top middle, this far below the top of the screen.
inline constexpr Vec2 DayClock{320, 76};
inline constexpr float DayClockTop = 20;
/// The buttons of the right column reach from and to this far below the top of the screen; those of the left one,
/// squares whose middle is `LeftColumnX` from the left side, likewise. A badge or an ad mark stands out of a button's
/// top right corner by up to `BadgeReach`.
inline constexpr float RightColumnTop = 170;
inline constexpr float RightColumnBottom = 570;
inline constexpr float LeftColumnX = 85;
inline constexpr float LeftColumnButton = 120;
inline constexpr float LeftColumnTop = 250;
inline constexpr float LeftColumnBottom = 650;
inline constexpr float BadgeReach = 20;

/// The egg bar and the Mubble hotbar over it, which end in their backpacks' buttons.
inline constexpr float BarsWidth = 940;
/// The middle of the Mubble hotbar's row, above the bottom of the screen. The row begins with the lucky block's
/// square cell, this wide.
inline constexpr float HotbarHeight = 200;
inline constexpr float LuckyBlockCell = 104;
/// The control hints in the bottom left corner, from the left side of the screen.
inline constexpr float ControlHintsRight = 448;
/// Narrower than this, the bars have no room in the middle beside the control hints or the thumb's controls. By
/// keyboard they stand right of the hints; by touch, as on a tablet, the joystick and the jump button draw into the
/// bottom corners at a smaller scale (they carry no text) and the bars stand between them.
inline constexpr float BarsGap = 16;
inline constexpr float NarrowBars = 2 * (ControlHintsRight + BarsGap + BarsWidth / 2);
inline constexpr float TabletControlsScale = 0.75f;
/// The jump button, a circle this wide, its middle this far from the bottom right corner: on a phone, and on a tablet
/// under the middle of the right column.
inline constexpr float JumpButtonSide = 220;
inline constexpr Vec2 JumpButtonOnAPhone{-220, 200};
inline constexpr Vec2 JumpButtonOnATablet{-ColumnMargin - CaptionedButton.x / 2, 122};
/// How far the jump button reaches in from the right side of the screen.
inline constexpr float JumpButtonReach(bool tablet)
{
    return tablet ? -JumpButtonOnATablet.x + JumpButtonSide * TabletControlsScale / 2
                  : -JumpButtonOnAPhone.x + JumpButtonSide / 2;
}
/// The joystick's base at rest, a circle this wide, its middle this far from the bottom left corner.
inline constexpr float JoystickSide = 280;
inline constexpr Vec2 JoystickOnAPhone{260, 220};
inline constexpr Vec2 JoystickOnATablet{135, 135};
inline constexpr float JoystickOnATabletRight = JoystickOnATablet.x + JoystickSide * TabletControlsScale / 2;

/// The column of notices under the day clock stands in the middle of a wide screen. On a narrow one, where it has no
/// room beside the counters, it takes the room between them and the right column, and a notice wider than that room
/// takes its width.
inline constexpr float NoticesWidth = 920;
inline constexpr float NoticesGap = 12;
/// Narrower than this, as at 4:3, the corners of the HUD draw in and the notices take the room between them.
inline constexpr float NarrowScreen = CountersRight + NoticesWidth + RightColumnWidth + 2 * NoticesGap;

/// The windows stand this far above the middle of the screen.
inline constexpr float WindowsLift = 110;
/// The top of the Mubble hotbar, with the key caps over its cells, above the bottom of the screen: windows stand over
/// it.
inline constexpr float BarsTop = 276;
/// Windows keep this far from the parts of the HUD that they leave whole, and from the sides of the screen.
inline constexpr float Gap = 6;
inline constexpr float Rim = 20;
/// A window drawn out over the right column reaches this near the right side, over the badges there.
inline constexpr float DrawnOutRim = 4;
/// A window may be drawn this much smaller to find a place where it leaves the HUD clean, which keeps its words above
/// the least readable size on the tablets and phones that need it.
inline constexpr float LeastWindowScale = 0.92f;

/// The two backpacks, open side by side: the eggs' on the left.
inline constexpr Vec2 Backpack{640, 740};
inline constexpr float Backpacks = 2 * Backpack.x + 10;

/// In the column down the right side, its middle this far below the top of the screen.
inline UI::Placement InRightColumn(float y, Vec2 size = CaptionedButton)
{
    return UI::At(Anchor::TopRight, {-ColumnMargin - size.x / 2, y}, size);
}

/// For a part of the bars at the bottom, placed from the bottom middle of the screen: the bars stand in the middle of
/// a wide screen, and on a narrow one as far to the right as the control hints need, or by touch midway between the
/// joystick and the jump button.
void AlongTheBars(Object& part);

/// For a notice wider than the room that a narrow screen leaves the notices: there it is as wide as the room, and
/// this high.
void AcrossTheNotices(Object& notice, float height);

/// How a window stands over the HUD.
struct WindowRules {
    /// For one of windows open side by side as a group this wide, the window's left edge this far from the group's.
    float group = 0;
    float left = 0;
    /// Play goes on under it: on a phone it leaves the joystick and the jump button clear.
    bool playGoesOn = false;
    /// It sells for cash, so it leaves the cash counter whole, in sight.
    bool keepsCash = false;
    /// It dims the game under it, the bars too, so it may reach down over them.
    bool dimsTheGame = false;
    /// How much smaller it may be drawn: less for a window whose words already stand at the least readable size.
    float leastScale = LeastWindowScale;
};

/// For a window over the HUD, laid out again for each screen it is shown on: each counter, the clock and each button
/// of the columns, with its badge, is left whole or covered whole, the close button lies on no button, and the window
/// stays above the bars. It tries where it was built, between the counters and the right column and from the left
/// side, each at its own height, under the clock and over it, and takes the place that leaves both counters in sight
/// if one does, and of those the one that lets it be largest, down to `WindowRules::leastScale` (as on a tablet); of
/// equals, the one that moves it least. Failing all of them, it stands over both columns, drawn out to the right side
/// and its close button drawn in.
void BesideTheCounters(Object& window, Object* close, const WindowRules& rules = {});

} // namespace Hud
