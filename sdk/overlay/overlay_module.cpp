/*
 * Dresses, lays out and draws the overlay's building blocks. Localize sets text, font and colours,
 * while Recalculate sets areas, font sizes and padding. They write different fields, so they may
 * run in either order, but both must have run before an element looks right. Drawing a button also
 * tells whether it was clicked, so Draw is where the click handlers are called.
 */
#include "sdk/overlay/overlay_module.hpp"

#include "engine/core/time.hpp"
#include "sdk/overlay/responsive_values.hpp"
#include "sdk/settings/runtime_assets.hpp"

#include <numbers>

namespace {

// At this speed a full turn takes about 1.6 seconds.
constexpr float CircleRadiansPerSecond = 4;
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

/// Puts the element into the centred column of a pop-up.
void PlaceInColumn(OverlayElement& element, const ResponsiveValues& values, float belowCenter, float rows)
{
    // The offset is that of the top edge from the screen's centre, in pixels and negative above
    // it.
    element.rect = {values.baseLeft, values.screenCenterY + belowCenter, values.baseWidth, rows * values.baseHeight};
    element.style.fontSize = values.defaultFontSize;
    element.style.padding = values.defaultPaddingRect;
}

} // namespace

void OverlayModule::Dress(OverlayElement& element, std::string_view key, const ElementStyle& look,
                          LanguageType language) const
{
    element.text = runtimeAssets.Localization.Table.Find(key, language);
    element.font = runtimeAssets.Localization.Fonts[language];
    // Copied field by field, because assigning the whole style would wipe the font size and
    // padding that Recalculate has set.
    element.style.background = look.style.background;
    element.style.sprite = look.style.sprite;
    element.style.textColor = look.style.textColor;
}

void ShadowMessage::Localize(LanguageType language)
{
    Dress(shadow, textKey, runtimeAssets.ShadowStyle, language);
}

void ShadowMessage::Recalculate(const ResponsiveValues& values)
{
    shadow.rect = {0, 0, values.screenWidth, values.screenHeight};
    shadow.style.fontSize = values.headerFontSize;
}

void PopupOneButton::Localize(LanguageType language)
{
    Dress(message, messageKey, runtimeAssets.MessageStyle, language);
    Dress(button, buttonKey, runtimeAssets.GreenButtonStyle, language);
}

void PopupOneButton::Recalculate(const ResponsiveValues& values)
{
    // At scale 1 the message runs from 325 above the centre to 75 below it, and the button from
    // 125 to 325 below. That leaves a gap of 50 and centres the whole.
    PlaceInColumn(message, values, -1.25f * values.baseHeight - 1.5f * values.baseSpacing, 2);
    PlaceInColumn(button, values, 0.25f * values.baseHeight + 1.5f * values.baseSpacing, 1);
}

void PopupOneButton::Draw()
{
    message.DrawBox();
    if (button.DrawButton())
        OnButtonClick();
}

void PopupTwoButtons::Recalculate(const ResponsiveValues& values)
{
    // At scale 1 the three areas run from -450 to -50, 0 to 200 and 250 to 450 about the centre.
    PlaceInColumn(message, values, -2 * values.baseHeight - values.baseSpacing, 2);
    PlaceInColumn(firstButton, values, 0, 1);
    PlaceInColumn(secondButton, values, values.baseHeight + values.baseSpacing, 1);
}

void PopupTwoButtons::Draw()
{
    message.DrawBox();
    if (firstButton.DrawButton())
        OnFirstButtonClick();
    if (secondButton.DrawButton())
        OnSecondButtonClick();
}

void LoadingMessage::Recalculate(const ResponsiveValues& values)
{
    const auto lineHeight = static_cast<float>(values.defaultFontSize);
    header.rect = {0, values.screenCenterY - lineHeight - values.baseSpacing, values.screenWidth, lineHeight};
    header.style.fontSize = values.headerFontSize;

    // At scale 1 the circle is 100 wide and its top lies 55 below the centre.
    const float side = 100 * values.scaleRatio;
    circleRect = {values.screenCenterX - side / 2, values.screenCenterY - side / 2 + lineHeight + values.baseSpacing,
                  side, side};
    rotationAngle += CircleRadiansPerSecond * Time::RealDelta();
    // Drops the overshoot, which at 60 frames a second is under 0.07 radians.
    if (rotationAngle > FullTurn)
        rotationAngle = 0;
}

void LoadingMessage::Draw()
{
    header.DrawBox();
    // Converts radians to degrees: half a turn gives 180.
    Immediate::Picture(circleRect, runtimeAssets.LoadingCircleTexture, rotationAngle / FullTurn * 360);
}
