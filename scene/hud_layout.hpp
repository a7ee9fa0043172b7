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
/// The counters of cash and speed, from the left side of the screen.
inline constexpr float CountersRight = 400;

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

/// For a window over the HUD, or for one of windows open side by side as a group `group` wide, the window's left edge
/// `left` from the group's: each counter and each button of the columns is left whole or covered whole, and the close
/// button lies on no button. The group stands where it was built if that leaves it clear of the counters and the right
/// column; else between them, where the screen has the room; else from the left side, over the counters and the left
/// column, up to 20 below the top; and on a screen too narrow for that, over both columns, from 20 beside the left
/// side to 20 beside the right, the window at the group's right end drawn out that far, and its close button drawn in
/// along the title short of the settings button. A window over which play goes on stands, by touch, as high as that
/// everywhere, over the jump button.
void BesideTheCounters(Object& window, Object* close, float group = 0, float left = 0, bool playGoesOn = false);

} // namespace Hud
