/*
 * Builds the game's widgets in layers: a Placement is computed as plain anchors and offsets,
 * AddRect makes a child and places it, and the other builders add images, text and buttons to it.
 * The placement is applied before AddRect returns, so a builder can read the real size of what it
 * has just made and fit icons, margins and fonts to it. Buttons begin with AddBlankButton, because
 * AddText treats words differently once it finds a Button above them. Two things outlive a call
 * and are shared by later ones: the TextGroup on a parent of menu buttons, and the
 * NarrowScreenPlacement on an object that moves on narrow screens.
 */
#include "services/ui/widgets.hpp"

#include "sdk/tovask_sdk.hpp"
#include "services/effects/tweeners.hpp"
#include "services/text/localization_text.hpp"
#include "services/ui/narrow_screen.hpp"

namespace UI {
namespace {

/// The frames are drawn for a screen 720 units high.
constexpr float FrameScale = 1.4f;
/// Inside a button's outline, where its words may go.
constexpr float FaceInk = 4 * FrameScale + 1;

// Makes the face, its gloss and the Button, and leaves `icon` and `text` null for the caller to
// fill in. The Button must be there before any words are added, or IsOnButtonFace would answer
// false and AddText could grow their rectangle past the face.
ButtonParts AddBlankButton(Object& parent, std::string name, const Placement& placement, Color color)
{
    Image& face = AddPlate(parent, std::move(name), placement, color, "button");
    face.pointerTarget = true;
    AddPlate(face.Owner(), "Gloss", Fill(), Colors::White, "button_gloss");
    return {face.Owner().Add<Button>(), face, nullptr, nullptr};
}

bool HasWords(const ButtonStyle& style)
{
    return !style.label.empty() || !style.text.empty();
}

// If a style has both, `label` wins and `text` is ignored.
Text& AddWords(Object& button, const Placement& placement, const ButtonStyle& style, float fontSize)
{
    return style.label.empty() ? AddText(button, "Text", placement, style.text, {.size = fontSize})
                               : AddLabel(button, "Text", placement, style.label, {.size = fontSize});
}

/// Whether what is laid on `parent` lies on a button's face, rather than on a plate of its own.
bool IsOnButtonFace(const Object& parent)
{
    // The nearest object with an Image decides, starting with `parent` itself. Words in an empty
    // rectangle on a button count as on its face, but words on a plate inside that button do not,
    // since the plate has an Image and no Button.
    for (const Object* step = &parent; step; step = step->Parent()) {
        if (step->Get<Image>())
            return step->Get<Button>() != nullptr;
    }
    return false;
}

} // namespace

Placement At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot)
{
    // Both anchors are the same point, so the size does not follow the parent's. For a 50 by 50
    // badge at {-8, -8} with a central pivot, the corners are {-33, -33} and {17, 17}, so it
    // sticks out 17 past the parent's corner.
    const Vec2 corner = position - size * pivot;
    return {anchor, anchor, corner, corner + size, pivot};
}

Placement Pinned(Vec2 anchor, Vec2 position, Vec2 size)
{
    // Moves the centre inward by half the size on each side that the anchor touches. At the right
    // anchor, position {-12, 0} and size {230, 96} put the centre at x = -127, so the rectangle
    // runs from -242 to -12.
    return At(anchor, position + size * (Anchor::Center - anchor), size);
}

Placement Sized(Vec2 size)
{
    return At(Anchor::Center, {}, size);
}

Placement Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax)
{
    return {anchorMin, anchorMax, offsetMin, offsetMax};
}

Placement Fill(float inset)
{
    return Inset(Padding::All(inset));
}

Placement Inset(Padding margins)
{
    // The right and top margins are negated because those offsets count from the parent's top
    // right corner, with Y up. A negative margin makes the rectangle larger than its parent, as
    // the slot's highlight does with Fill(-3).
    return Span(Anchor::BottomLeft, Anchor::TopRight, {margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Placement FromTop(float distance, float height, float sideMargin)
{
    // Offsets below the top edge are negative: a distance of 0 and a height of 116 give a band
    // from -116 to 0.
    return Span(Anchor::TopLeft, Anchor::TopRight, {sideMargin, -distance - height}, {-sideMargin, -distance});
}

Placement FromBottom(float distance, float height, float sideMargin)
{
    return Span(Anchor::BottomLeft, Anchor::BottomRight, {sideMargin, distance}, {-sideMargin, distance + height});
}

Object& AddScreen(std::string name, int sortOrder)
{
    Canvas& canvas = Canvas::CreateOnScreen(std::move(name), sortOrder);
    canvas.referenceSize = ReferenceSize;
    return canvas.Owner();
}

void Place(RectTransform& rect, const Placement& placement)
{
    rect.SetPivot(placement.pivot)
        .Stretch(placement.anchorMin, placement.anchorMax, placement.offsetMin, placement.offsetMax);
}

Placement PlacementOf(const RectTransform& rect)
{
    return {rect.AnchorMin(), rect.AnchorMax(), rect.OffsetMin(), rect.OffsetMax(), rect.Pivot()};
}

void OnNarrowScreen(Object& object, float narrowerThan, const Placement& narrow)
{
    // A later call only adds to the `narrower` list. The wide placement from the first call is
    // kept, even if the object has been moved since.
    if (NarrowScreenPlacement* placement = object.Get<NarrowScreenPlacement>()) {
        placement->narrower.emplace_back(narrowerThan, narrow);
        return;
    }
    // Read from the object as it stands, so it must already be in its wide place at the first
    // call.
    const Placement wide = PlacementOf(*object.Get<RectTransform>());
    object.Add<NarrowScreenPlacement>([&](NarrowScreenPlacement& placement) {
        placement.narrowerThan = narrowerThan;
        placement.narrow = narrow;
        placement.wide = wide;
    });
}

void OnNarrowTouchScreen(Object& object, float narrowerThan, const Placement& placement, float scale)
{
    // Without a narrow place yet, the object's present one serves as both wide and narrow, so
    // width alone moves nothing and only touch play does. If it already has one, `narrowerThan` is
    // not used and the earlier width stays in force.
    if (!object.Get<NarrowScreenPlacement>())
        OnNarrowScreen(object, narrowerThan, PlacementOf(*object.Get<RectTransform>()));
    NarrowScreenPlacement& narrow = *object.Get<NarrowScreenPlacement>();
    narrow.byTouch = placement;
    narrow.touchScale = scale;
}

Object& AddRect(Object& parent, std::string name, const Placement& placement)
{
    RectTransform& rect = RectTransform::Create(std::move(name), parent);
    Place(rect, placement);
    return rect.Owner();
}

Image& AddPanel(Object& parent, std::string name, const Placement& placement, Color color)
{
    Image& panel = AddPlate(parent, std::move(name), placement, color, "panel_outlined");
    // AddPlate has just turned this off. A panel must turn it on again to keep the pointer from
    // what lies behind it.
    panel.pointerTarget = true;
    return panel;
}

Image& AddPlate(Object& parent, std::string name, const Placement& placement, Color color, std::string frame)
{
    Image& plate = AddRect(parent, std::move(name), placement).Add<Image>();
    plate.sprite = Sprite(std::move(frame));
    plate.type = ImageType::Sliced;
    plate.spriteScale = FrameScale;
    plate.color = color;
    plate.pointerTarget = false;
    return plate;
}

Image& AddIcon(Object& parent, std::string name, const Placement& placement, Sprite sprite)
{
    Image& icon = AddRect(parent, std::move(name), placement).Add<Image>();
    icon.sprite = std::move(sprite);
    icon.preserveAspect = true;
    icon.pointerTarget = false;
    return icon;
}

Image& AddBar(Object& parent, std::string name, const Placement& placement, Color color)
{
    Image& track = AddPlate(parent, std::move(name), placement, Palette::Ink, "pill");
    // The fill lies 5 units inside the track, which shows as its rim. Callers get the fill, so
    // they show progress through its `fillAmount`; the track is the parent of the fill's object.
    Image& fill = AddPlate(track.Owner(), "Fill", Fill(5), color, "pill");
    fill.type = ImageType::Filled;
    fill.fillAmount = 0;
    return fill;
}

Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text, const TextStyle& style)
{
    Text& label = AddRect(parent, std::move(name), placement).Add<Text>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.alignment = style.alignment;
    label.wrap = style.wrap;
    label.shrinkToFit = true;
    // A size of 40 may shrink to about 13, well under ReadableFontSize. A text that must stay
    // readable needs a higher minimum set on the returned label, or a size of at least 78.
    label.minFontSize = style.size / 3;
    label.look.bold = true;
    if (style.color != Palette::Ink) {
        label.look.outlineWidth = 0.11f;
        label.look.outlineDrop = 0.05f;
    }
    // A text in the middle of its rectangle gets at least the height that one line of the tallest letters needs, about
    // the same middle, so that only its length can make it shrink. The words on a button keep to its face, which lays
    // them out.
    if (style.alignment.y == Anchor::Center.y && !IsOnButtonFace(parent)) {
        RectTransform& rect = label.Rectangle();
        // Measured once, when the text is made: a rectangle that gets lower afterwards is not
        // grown again. Half of what is missing goes to each side, so a lack of 20 moves the bottom
        // down 10 and the top up 10, and the middle stays.
        const float missing = label.SingleLineRoom() - rect.Size().y;
        if (missing > 0)
            rect.Stretch(rect.AnchorMin(), rect.AnchorMax(), rect.OffsetMin() - Vec2(0, missing / 2),
                         rect.OffsetMax() + Vec2(0, missing / 2));
    }
    return label;
}

Text& AddLabel(Object& parent, std::string name, const Placement& placement, std::string english,
               const TextStyle& style)
{
    // The text itself starts empty; the English words go to the LocalizationText on the same
    // object.
    Text& label = AddText(parent, std::move(name), placement, {}, style);
    label.Owner().Add<LocalizationText>([&](LocalizationText& localized) { localized._enVersion = english; });
    return label;
}

ButtonParts AddButton(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style)
{
    ButtonParts parts = AddBlankButton(parent, std::move(name), placement, style.color);
    // The face is thicker at the bottom, so its middle lies above the rectangle's.
    const Vec2 size = parts.face.Rectangle().Size();
    // Margins follow the shorter side, between 8 and 18. A 230 by 96 button gets 13.44, so its
    // room is 17.44 at the sides, 11.44 at the top and 18.44 at the bottom.
    const float margin = std::clamp(std::min(size.x, size.y) * 0.14f, 8.0f, 18.0f);
    Padding room{.left = margin + 4, .right = margin + 4, .top = margin - 2, .bottom = margin + 5};

    if (!style.icon.empty()) {
        // The icon is a square as high as the room, so this must come before `room.top` and
        // `room.bottom` are changed for the words. On a button 96 high it is 66.12 wide, and the
        // words then start at 17.44 + 66.12 + 8 = 91.56.
        const float side = size.y - room.Total().y;
        const Placement beside = Pinned(Anchor::Left, {room.left, 3}, Vec2(side));
        parts.icon = &AddIcon(parts.Owner(), "Icon", HasWords(style) ? beside : Inset(room), Sprite(style.icon));
        room.left += side + 8;
    }
    // The words may reach up to the face's ink line, and down to its lip, where the letters of some languages go.
    const float lip = std::min(10.0f, size.y * 0.1f);
    room.top = FaceInk;
    room.bottom = FaceInk + lip;
    if (HasWords(style))
        parts.text = &AddWords(parts.Owner(), Inset(room), style, style.fontSize);
    return parts;
}

ButtonParts AddMenuButton(Object& parent, std::string name, const Placement& placement, const ButtonStyle& style)
{
    ButtonParts parts = AddBlankButton(parent, std::move(name), placement, style.color);
    if (!HasWords(style)) {
        parts.icon = &AddIcon(parts.Owner(), "Icon", Inset({.left = 12, .right = 12, .top = 12, .bottom = 20}),
                              Sprite(style.icon));
        return parts;
    }
    // The caption stands on the lip, low enough for descenders to stay on the face, and the icon above it clears the
    // accents of the tallest letters. The caption's room reaches the button's sides: only its letters must keep to the
    // face.
    constexpr float CaptionBottom = 12;
    // The icon's rectangle starts at 43 while the caption's runs from 12 to 56, so the two overlap
    // by 13. This works because the caption is aligned to its bottom edge, below the icon.
    constexpr float IconBottom = CaptionBottom + 31;
    parts.icon = &AddIcon(parts.Owner(), "Icon", Inset({.left = 12, .right = 12, .top = 8, .bottom = IconBottom}),
                          Sprite(style.icon));
    // The style's `fontSize` is not used here: captions start at ReadableFontSize.
    parts.text = &AddWords(parts.Owner(), FromBottom(CaptionBottom, 44), style, ReadableFontSize);
    parts.text->alignment = Anchor::Bottom;
    parent.GetOrAdd<TextGroup>().Add(*parts.text);
    return parts;
}

SlotParts AddSlot(Object& parent, std::string name, const Placement& placement, Color color)
{
    Image& background = AddPlate(parent, std::move(name), placement, color, "slot");
    background.pointerTarget = true;
    Object& slot = background.Owner();
    Image& icon = AddIcon(slot, "Icon", Fill(12));
    Object& highlight = AddPlate(slot, "Highlight", Fill(-3), Palette::Yellow, "frame").Owner();
    highlight.SetActive(false);
    return {slot.Add<Button>(), background, icon, highlight};
}

Text& AddKeyHint(Object& parent, std::string key, const Placement& placement)
{
    Image& cap = AddPlate(parent, "KeyHint", placement, Colors::White, "key");
    const float height = cap.Rectangle().Size().y;
    cap.spriteScale = height / 100;
    // Decided once, when the hint is made.
    cap.Owner().SetActive(!TovaskSDK::Device().IsMobile());
    // Centred on the top of the cap, above its lip. The room reaches past the cap, which the letters do not.
    const float size = std::max(height * 0.58f, ReadableFontSize);
    // For the default cap, 42 high, the size is 26 rather than 24.36, the middle is at 23.36 and
    // the room is 49.4. The text then runs from -1.34 to 48.06, a little past both edges of the
    // cap.
    const float middle = height * 0.58f - 1;
    const float room = std::max(height * 0.84f - 2, size * 1.9f);
    return AddText(cap.Owner(), "Key",
                   Span(Anchor::BottomLeft, Anchor::BottomRight, {5, middle - room / 2}, {-5, middle + room / 2}),
                   std::move(key), {.size = size, .color = Palette::Ink});
}

Object& AddBadge(Object& parent, std::string name)
{
    Image& disc = AddIcon(parent, std::move(name), At(Anchor::TopRight, {-8, -8}, {50, 50}), Sprite("circle_outlined"));
    disc.color = Palette::Red;
    // The mark's room reaches past the disc, which its letter does not.
    AddText(disc.Owner(), "Text", Sized({50, 70}), "!", {.size = 32});
    disc.Owner().SetActive(false);
    disc.Owner().Add<ScaleTweener>();
    return disc.Owner();
}

Object& AddFinger(Object& parent, std::string name, Pointing pointing)
{
    struct Stance {
        Vec2 anchor;
        /// From the finger's place towards where it bobs.
        Vec2 away;
        const char* sprite;
    };
    const Stance stance = pointing == Pointing::Down ? Stance{Anchor::Top, {0, 1}, "finger_down"}
                          : pointing == Pointing::Up ? Stance{Anchor::Bottom, {0, -1}, "finger"}
                                                     : Stance{Anchor::Left, {-1, 0}, "finger_right"};
    // Pointing down, the finger's centre is 44 above the parent's top edge. It is 120 across, so
    // its rectangle reaches 16 into the parent.
    Object& finger = AddRect(parent, std::move(name), At(stance.anchor, stance.away * 44.0f, Vec2(120)));
    finger.SetActive(false);
    // The tweener sits on the "Hand" child, so the bob, 30 units away from the parent, leaves the
    // finger's own placement alone.
    AddIcon(finger, "Hand", Fill(), Sprite(stance.sprite)).Owner().Add<MoveTweener>([&](MoveTweener& bob) {
        bob.targetPosition = Vec3(stance.away * 30.0f, 0);
        bob.duration = 0.4f;
        bob.ignoreTimeScale = true;
    });
    return finger;
}

} // namespace UI
